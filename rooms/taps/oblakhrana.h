#pragma once
#include "engine/core/Behaviour.h"

// The pet's thought cloud that leads to the kitchen (the pet is hungry) the moment the pointer goes down on it.
class oblakhrana : public engine::Behaviour {
public:
    void OnMouseDown() override;
};
