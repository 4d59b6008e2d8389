#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A ball of `radius` around `center` (local space). The radius grows with the largest of
// the object's scale factors.
class SphereCollider : public Collider {
public:
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center) { center_ = center; }
    float radius() const { return radius_; }
    // A radius below zero is refused (logged).
    void SetRadius(float radius);

    Shape3D WorldShape() const override;

private:
    Vector3 center_{};
    float radius_ = 0.5f;
};

} // namespace engine
