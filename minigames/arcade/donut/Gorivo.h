#pragma once
#include "minigames/arcade/donut/MovePrepreka.h"

// Moves its object of the donut game's scene toward the marker "GranicaKrajnja (2)", also
// while no run is on.
class Gorivo : public MovePrepreka {
public:
    static constexpr const char* kTarget = "GranicaKrajnja (2)";

protected:
    bool Moving() const override { return true; }
    const char* TargetName() const override { return kTarget; }
};
