#pragma once
#include "engine/core/Behaviour.h"

// Sounds when the player touches it: a trigger contact with a collider tagged "Player"
// plays its own source at a pitch between 0.8 and 1.2.
class PlaySound : public engine::Behaviour {
public:
    static constexpr const char* kPlayerTag = "Player";
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
