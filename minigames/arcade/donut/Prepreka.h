#pragma once
#include "engine/core/Behaviour.h"

// The gap of a donut-game obstacle: the donut passing it earns a coin, stored at once.
class Prepreka : public engine::Behaviour {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
