#pragma once
#include "engine/core/Behaviour.h"

// Lifts the canvas of its image to the top of the interface: sorting order 254.
class LayerGore : public engine::Behaviour {
public:
    static constexpr int kOrder = 254;
    void Start() override;
};
