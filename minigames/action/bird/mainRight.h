#pragma once
#include "minigames/action/bird/SpikeMover.h"

// The right wall's spikes: they slide out against MoveVector.
class mainRight : public SpikeMover {
public:
    mainRight() : SpikeMover(0.5f, -1.f, 0.97f, true, true) {}
};
