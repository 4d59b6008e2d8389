#pragma once
#include "engine/core/Behaviour.h"

// The turning clock of the clock jump's home screen.
class ClockHome : public engine::Behaviour {
public:
    float speed = 120.f;
    void Update() override;
};
