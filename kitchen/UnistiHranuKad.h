#pragma once
#include "engine/core/Behaviour.h"

// Where the mixer's finished dish leaves: a dish (tag "gotovahrana") that enters is
// destroyed and the room's mixer icon shows.
class UnistiHranuKad : public engine::Behaviour {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    static constexpr const char* kDishTag = "gotovahrana";
};
