#pragma once
#include "minigames/arcade/lines/ObojiPolje.h"

// Lights the blue fills under its object.
class PlavoPolje : public ObojiPolje {
public:
    PlavoPolje() : ObojiPolje(LineColour::Blue) {}
};
