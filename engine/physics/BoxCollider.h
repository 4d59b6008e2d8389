#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` around `center`, both in the object's local space.
class BoxCollider : public Collider {
public:
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center) { center_ = center; }
    const Vector3& size() const { return size_; }
    // Sizes below zero are refused (logged); zero makes a flat box, such as a picture.
    void SetSize(const Vector3& size);

    Shape3D WorldShape() const override;

private:
    Vector3 center_{};
    Vector3 size_ = Vector3::one();
};

} // namespace engine
