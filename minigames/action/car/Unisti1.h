#pragma once
#include "engine/core/Behaviour.h"

// The car game's removal line below the player's car: the oncoming objects that reach it
// are destroyed.
class Unisti1 : public engine::Behaviour {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
