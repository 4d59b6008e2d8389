#pragma once
#include "engine/core/Behaviour.h"

// At start: a portrait screen and the main camera's aspect at width / height (9 / 16).
class Kamera : public engine::Behaviour {
public:
    float width = 9.f;
    float height = 16.f;
    void Start() override;
};
