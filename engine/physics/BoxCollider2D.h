#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle of `size` around the offset, turned with the object.
class BoxCollider2D : public Collider2D {
public:
    const Vector2& size() const { return size_; }
    // Sizes below zero are refused (logged).
    void SetSize(const Vector2& size);

    Shape2D WorldShape() const override;

private:
    Vector2 size_ = Vector2::one();
};

} // namespace engine
