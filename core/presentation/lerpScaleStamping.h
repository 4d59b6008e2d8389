#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

// A stamp: the object shows at `ScaleRation` times its size and shrinks back to it.
class lerpScaleStamping : public engine::Behaviour {
public:
    engine::Transform* thisTransform = nullptr;
    engine::Vector3 originalScale{};
    float ScaleRation = 3.f;
    float scaleSpeed = 3.f;
    float increment = 0.f;

    void Start() override;
    void Update() override;
};
