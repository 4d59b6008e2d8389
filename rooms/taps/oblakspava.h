#pragma once
#include "engine/core/Behaviour.h"

// The pet's thought cloud that leads to the bedroom (the pet is sleepy) the moment the pointer goes down on it.
class oblakspava : public engine::Behaviour {
public:
    void OnMouseDown() override;
};
