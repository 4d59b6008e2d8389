#pragma once
#include "engine/core/Behaviour.h"

// Draws its butterfly mesh on the sorting layer "fire" at order 10.
class LayerbUTTERFLY : public engine::Behaviour {
public:
    void Start() override;
};
