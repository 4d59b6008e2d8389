#pragma once
#include "minigames/arcade/lines/DetectPolje.h"

// A red cell fill.
class DetectCrven : public DetectPolje {
public:
    DetectCrven() : DetectPolje(LineColour::Red) {}
};
