/*
 * Binds the shared arrow behaviour to green, adding no state of its own.
 */
#pragma once
#include "minigames/arcade/lines/DestroyStrelice.h"

// The green arrow.
class DestroyZelene : public DestroyStrelice {
public:
    DestroyZelene() : DestroyStrelice(LineColour::Green) {}
};
