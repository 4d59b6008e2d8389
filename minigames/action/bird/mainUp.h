#pragma once
#include "minigames/action/bird/SpikeMover.h"

// A spike of the top or bottom row: it slides only when the scene sets its flags, and
// its retract leaves Expand set.
class mainUp : public SpikeMover {
public:
    mainUp() : SpikeMover(0.5f, 1.f, 0.98f, false, false) {}
};
