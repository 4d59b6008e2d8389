#pragma once
#include "engine/core/Behaviour.h"

// Tap and jump's camera: while the ball lives it glides up after it, never down; when it
// dies the camera jumps to it (not below 1).
class PlayerCamera : public engine::Behaviour {
public:
    static constexpr float kFollowStep = 2.f;
    static constexpr float kLowest = 1.f;
    static constexpr float kDepth = -10.f;

    engine::Transform* playerTransform = nullptr;
    engine::Transform* thisTrans = nullptr;
    float targetToReach = 0.f;
    float lerpSpeed = 0.1f;
    float lastPlayerPosition = 0.f;

    void Start() override;
    void FixedUpdate() override;
};
