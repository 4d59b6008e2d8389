#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {
class Toggle;
class Transform;
}

// The promotion panel's turning cube of four faces: a swipe to the left (or the next
// button) turns it a quarter on, any swipe to the right (or the previous button) a quarter
// back; the cube turns towards its angle at 150 degrees a second, and exactly the toggle of
// the face shown is on.
class ScrollerInterStitial : public engine::Behaviour {
public:
    static constexpr float kTurnSpeed = 150.f;  // degrees a second
    static constexpr float kQuarter = 90.f;
    static constexpr float kLeftSwipe = -0.8f;

    float Screen = 0.f;  // degrees
    engine::Transform* Target = nullptr;
    int ScreenpOZ = 0;  // 0 to 3
    engine::Vector2 firstPressPos{}, secondPressPos{}, currentSwipe{};
    engine::Toggle *Object1 = nullptr, *Object2 = nullptr, *Object3 = nullptr, *Object4 = nullptr;

    void Update() override;
    void NextScreen();
    void PreviousScreen();
    const engine::MethodTable& Methods() const override;

private:
    float angle_ = 0.f;  // the cube's turn about y so far
};
