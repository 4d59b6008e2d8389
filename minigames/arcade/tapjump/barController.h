#pragma once
#include "engine/core/Behaviour.h"

// A pair of tap and jump's bars: they swing toward and away from each other, the gap
// opening and closing with the time since the scene was loaded; one pair in ten swings
// faster. Three seconds after the ball has passed its trigger the pair stands still.
class barController : public engine::Behaviour {
public:
    static constexpr float kStopDelay = 3.f;

    engine::Transform* leftBar = nullptr;
    engine::Transform* rightBar = nullptr;
    float speed = 2.f;
    float distanceDivider = 2.f;
    float Right_originalXPosition = 0.f;
    float Left_originalXPosition = 0.f;

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnInstantiated(const engine::CloneMap& map) override;
    void stopMoving();

    const engine::MethodTable& Methods() const override;

private:
    bool moving_ = true;
};
