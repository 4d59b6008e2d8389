#pragma once
#include "engine/core/Behaviour.h"

// Turns the screen to landscape, left side down, when it is created.
class Landscape : public engine::Behaviour {
public:
    void Awake() override;
};
