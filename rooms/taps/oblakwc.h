#pragma once
#include "engine/core/Behaviour.h"

// The pet's thought cloud that leads to the toilet room (the pet needs the toilet) the moment the pointer goes down on it.
class oblakwc : public engine::Behaviour {
public:
    void OnMouseDown() override;
};
