#pragma once
#include "minigames/action/bird/SpikeMover.h"

// The left wall's spikes: they slide out along MoveVector.
class mainLeft : public SpikeMover {
public:
    mainLeft() : SpikeMover(0.9f, 1.f, 0.97f, true, true) {}
};
