#pragma once
#include "engine/core/Behaviour.h"

// A steady turn about the object's own axes, in degrees a frame (not scaled by the frame's
// length).
class csRotate : public engine::Behaviour {
public:
    float XRotateSpeed = 0.f, YRotateSpeed = 0.f, ZRotateSpeed = 0.f;
    void Update() override;
};
