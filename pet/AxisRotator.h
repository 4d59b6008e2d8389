#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

// A steady turn about the object's own axes: `Axis` degrees a second, times `smooth`.
class AxisRotator : public engine::Behaviour {
public:
    engine::Vector3 Axis{};
    float smooth = 1.f;
    void Update() override;
};
