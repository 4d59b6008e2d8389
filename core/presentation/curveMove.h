#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "core/presentation/CurveGuard.h"
#include "engine/util/AnimationCurve.h"

namespace engine {
class Transform;
}

// Slides its object in along a curve: at start it jumps by `quickSlideDistance` (along its
// own axes) away from where the scene put it, waits `move_delay_time`, then each frame moves
// the curve's share of the way back; once the progress reaches 1 the behaviour removes
// itself and the object stays where it is.
//
// Log line: "curve <object>: no curve" (once; without a curve nothing moves).
class curveMove : public engine::Behaviour {
public:
    engine::AnimationCurve curve;
    float speed = 1.f;
    engine::Vector3 targetToReach{};
    float move_delay_time = 0.f;
    engine::Vector3 currentPosition{};  // not used
    float incrementStep = 0.f;
    engine::Transform* thisTransform = nullptr;
    bool QuickSlideOnEnable = true;
    engine::Vector3 quickSlideDistance{-200.f, 0.f, 0.f};
    bool isDelay = false;

    void Start() override;
    void Update() override;
    // Begins the slide (called by name after the delay).
    void Delay() { isDelay = true; }
    const engine::MethodTable& Methods() const override;

private:
    CurveGuard guard_;
};
