#pragma once
#include "engine/core/Behaviour.h"

// Draws its mesh at sorting order 10.
class Layer2 : public engine::Behaviour {
public:
    void Start() override;
};
