#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Shape2D.h"

namespace engine {

// A flat outline in the x-y plane attached to a scene object, placed, turned and scaled by
// the object's world transform (at the object's z). 2D queries and pointer events find it,
// and it touches other 2D colliders. It takes part while its own switch is on, its object
// is shown and neither is being destroyed.
class Collider2D : public Component {
public:
    Collider2D();
    Collider2D(const Collider2D& o);
    ~Collider2D() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }
    // Shifts the outline in the object's local space.
    const Vector2& offset() const { return offset_; }
    void SetOffset(const Vector2& offset) { offset_ = offset; }

    Bounds bounds() const { return WorldShape().bounds(); }
    // Whether the world point lies on or inside this collider alone, whatever its switch.
    bool OverlapPoint(const Vector2& point) const { return WorldShape().Contains(point); }

    virtual Shape2D WorldShape() const = 0;
    std::uint64_t creationOrder() const { return order_; }

private:
    bool enabled_ = true;
    bool isTrigger_ = false;
    Vector2 offset_{};
    std::uint64_t order_;
};

} // namespace engine
