#pragma once
#include "minigames/arcade/lines/ObojiPolje.h"

// Lights the green fills under its object.
class ZelenoPolje : public ObojiPolje {
public:
    ZelenoPolje() : ObojiPolje(LineColour::Green) {}
};
