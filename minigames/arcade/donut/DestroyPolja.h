#pragma once
#include "engine/core/Behaviour.h"

// The trigger at the donut game's left edge: obstacles that reach it are removed.
class DestroyPolja : public engine::Behaviour {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
