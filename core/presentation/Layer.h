#pragma once
#include "engine/core/Behaviour.h"

// Draws its particles over the scene: sorting order 500.
class Layer : public engine::Behaviour {
public:
    void Start() override;
};
