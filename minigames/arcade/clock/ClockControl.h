#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "minigames/arcade/clock/ColorClockData.h"

namespace engine {
class Animator;
class SpriteRenderer;
}

// One clock of the clock jump: its hand turns all the time, at a speed and in a direction
// drawn anew at each restart; the current clock shows its active look.
class ClockControl : public engine::Behaviour {
public:
    static constexpr const char* kStartTrigger = "start";

    float speed = 4.f;
    ColorClockData clockData;
    // The range of the turning-speed factor and of the survival size factor, and the size
    // that factor scales.
    engine::Vector2 randomSpeed{1, 1};
    engine::Vector2 randomScale{1, 1};
    engine::Vector3 scaleBegin{1, 1, 2};
    // Degrees a second, signed.
    float _speed = 0.f;
    engine::Animator* anima = nullptr;

    void Awake() override;
    void Update() override;
    void OnInstantiated(const engine::CloneMap& map) override;

    void Restart();
    void RandomAngle();
    void RandomScale();
    // Moves the clock by the same random offset (up to `deltaCenter`) on both axes, gives
    // it a random size and hand, and the colour of `backGroundColor` on its hand.
    void RandomSuvival(float deltaCenter, const engine::SpriteRenderer* backGroundColor);
    void StartClock();
    void DestroyClock();
};
