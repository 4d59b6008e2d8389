#pragma once
#include "minigames/arcade/lines/ObojiPolje.h"

// Lights the red fills under its object.
class CrvenoPolje : public ObojiPolje {
public:
    CrvenoPolje() : ObojiPolje(LineColour::Red) {}
};
