#pragma once
#include "engine/core/Behaviour.h"

// The car game's call-up line: an enemy car, coin or diamond crossing it calls up the
// next oncoming object.
class Udarac : public engine::Behaviour {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
