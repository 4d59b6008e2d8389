#pragma once
#include "engine/core/Behaviour.h"

// A drifting cloud: it moves right by `speed` each frame (not scaled by the frame's length)
// and starts again at the left once it passes x 12.
class cloudMove : public engine::Behaviour {
public:
    float speed = 0.f;
    void Update() override;
    static constexpr float kRightEdge = 12.f, kLeftEdge = -12.f;
};
