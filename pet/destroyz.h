#pragma once
#include "engine/core/Behaviour.h"

// Destroys its own object 1.5 s after it starts (the shower's drops).
class destroyz : public engine::Behaviour {
public:
    void Start() override;
    static constexpr float kLifetime = 1.5f;
};
