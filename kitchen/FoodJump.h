#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

// A food flying along a curve: from its place, over a point half a unit above it, to
// (18.336, 15.635) at its own depth; it is destroyed once it has come down below 0.25.
class FoodJump : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    engine::Vector3 midPosition{};
    engine::Vector3 endPosition{};
    float time = 0.f;

    static constexpr float kRise = 0.5f;
    static constexpr float kEndX = 18.336f;
    static constexpr float kEndY = 15.635f;
    static constexpr float kGone = 0.25f;
};
