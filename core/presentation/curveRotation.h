#pragma once
#include "engine/core/Behaviour.h"
#include "core/presentation/CurveGuard.h"
#include "engine/util/AnimationCurve.h"

namespace engine {
class Transform;
}

// Turns its object about z by the curve's value in degrees, running the curve over and over.
//
// Log line: "curve <object>: no curve" (once; without a curve nothing moves).
class curveRotation : public engine::Behaviour {
public:
    engine::AnimationCurve curve;
    float speed = 0.f;
    float increment = 0.f;
    engine::Transform* thisTransform = nullptr;

    void Start() override { thisTransform = &transform(); }
    void Update() override;

private:
    CurveGuard guard_;
};
