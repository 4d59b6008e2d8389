/*
 * Binds the shared arrow behaviour to blue, adding no state of its own.
 */
#pragma once
#include "minigames/arcade/lines/DestroyStrelice.h"

// The blue arrow.
class DestroyPlave : public DestroyStrelice {
public:
    DestroyPlave() : DestroyStrelice(LineColour::Blue) {}
};
