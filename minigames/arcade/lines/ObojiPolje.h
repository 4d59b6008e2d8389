#pragma once
#include "engine/core/Behaviour.h"
#include "minigames/arcade/lines/LineColour.h"

// Lights, each frame while its colour's path is finished, the direct children of its
// object named after the colour's fill.
class ObojiPolje : public engine::Behaviour {
public:
    explicit ObojiPolje(LineColour colour) : colour_(colour) {}
    void Update() override;

private:
    LineColour colour_;
};
