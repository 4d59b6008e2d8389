#pragma once
#include "engine/core/Behaviour.h"

// Launches its object upwards when it starts: its rigid body's velocity becomes (0, 4).
// `Speed` and `JustOnStart` are scene settings that nothing reads.
//
// Log line: "OVDEEEEEEEE".
class AlwaysFace : public engine::Behaviour {
public:
    float Speed = 0.f;
    bool JustOnStart = false;
    void Start() override;
    static constexpr float kLaunchSpeed = 4.f;
};
