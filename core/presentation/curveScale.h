#pragma once
#include "engine/core/Behaviour.h"
#include "core/presentation/CurveGuard.h"
#include "engine/util/AnimationCurve.h"

namespace engine {
class Transform;
}

// Scales its object to (c, c, 0), c the curve's value, running the curve over and over.
//
// Log line: "curve <object>: no curve" (once; without a curve nothing moves).
class curveScale : public engine::Behaviour {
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
