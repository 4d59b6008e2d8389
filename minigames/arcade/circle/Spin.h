#pragma once
#include "engine/core/Behaviour.h"

// Turns the colour circle's wheel about its own forward axis while a game is played,
// `speed` degrees a second in `direction` (+1 or -1).
class Spin : public engine::Behaviour {
public:
    float speed = 251.f;
    float direction = 1.f;

    void FixedUpdate() override;
    void ChangeDirection();
};
