/*
 * Binds the shared arrow behaviour to red, adding no state of its own.
 */
#pragma once
#include "minigames/arcade/lines/DestroyStrelice.h"

// The red arrow.
class DestroyCrvene : public DestroyStrelice {
public:
    DestroyCrvene() : DestroyStrelice(LineColour::Red) {}
};
