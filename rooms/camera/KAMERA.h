#pragma once
#include "engine/core/Behaviour.h"

// When created: the main camera's aspect at 9 / 16.
class KAMERA : public engine::Behaviour {
public:
    float width = 9.f;
    float height = 16.f;
    void Awake() override;
};
