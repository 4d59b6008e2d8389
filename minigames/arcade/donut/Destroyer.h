#pragma once
#include "engine/core/Behaviour.h"

// A solid part of a donut-game obstacle: the donut crashing into it ends the run.
class Destroyer : public engine::Behaviour {
public:
    void OnCollisionEnter2D(const engine::Collision& collision) override;
};
