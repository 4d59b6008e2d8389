#pragma once
#include "minigames/arcade/lines/DetectPolje.h"

// A green cell fill.
class DetectZelen : public DetectPolje {
public:
    DetectZelen() : DetectPolje(LineColour::Green) {}
};
