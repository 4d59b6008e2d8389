#pragma once
#include "engine/math/Vector2.h"
#include "engine/physics/Collider.h"

namespace engine {

// A flat rectangle in the object's local x-y plane, `size` wide and high around `center`,
// as a picture or a quad would be. A ray hit from either side reads the quad's own
// coordinates: (0, 0) at its bottom left to (1, 1) at its top right, seen from -z.
class QuadCollider : public Collider {
public:
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center) { center_ = center; }
    const Vector2& size() const { return size_; }
    // Sizes below zero are refused (logged).
    void SetSize(const Vector2& size);

    Shape3D WorldShape() const override;

private:
    Vector3 center_{};
    Vector2 size_ = Vector2::one();
};

} // namespace engine
