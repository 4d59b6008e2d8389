#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

class ClockControl;
class LevelControl;
class SoundManager1;

// The clock jump's point: shown while it flies from the clock it left along that clock's
// hand, hidden while it sits on a clock. Touching another clock makes that one current;
// leaving the screen ends the run.
class Pont : public engine::Behaviour {
public:
    float speed = 5.f;
    ClockControl* currenClock = nullptr;
    LevelControl* control = nullptr;
    SoundManager1* soungMana = nullptr;
    engine::Vector3 _axis{};
    engine::Transform* _transform = nullptr;

    void Awake() override;
    // The launch sound.
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // Onto the current clock, aimed along its hand, the clock hidden.
    void SetPoint();
    void PointMove();
    // Ends the run once the point is off the screen.
    void CheckPoint();
};
