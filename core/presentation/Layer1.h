#pragma once
#include "engine/core/Behaviour.h"

// Draws its particles at the sorting order `layerr`.
class Layer1 : public engine::Behaviour {
public:
    int layerr = 2;
    void Start() override;
};
