#pragma once
#include "engine/core/Behaviour.h"

// The pet's touch reactions.
class Play : public engine::Behaviour {
public:
    // Set while the pet is stroked and during a level-up: the living room's swipe stands still.
    static inline bool NeSwipe = false;
};
