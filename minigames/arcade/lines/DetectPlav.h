#pragma once
#include "minigames/arcade/lines/DetectPolje.h"

// A blue cell fill.
class DetectPlav : public DetectPolje {
public:
    DetectPlav() : DetectPolje(LineColour::Blue) {}
};
