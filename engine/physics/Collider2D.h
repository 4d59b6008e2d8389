#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Shape2D.h"

namespace engine {

struct World2DProxy;

// A flat outline in the x-y plane attached to a scene object, placed, turned and scaled by
// the object's world transform (at the object's z). 2D queries and pointer events find it,
// and it touches other 2D colliders. It takes part while its own switch is on, its object
// is shown and neither is being destroyed.
//
// A solid collider is part of the nearest Rigidbody2D at or above its object, and moves
// with that body; without one it stands still where its transform puts it (World2D).
class Collider2D : public Component {
public:
    Collider2D();
    Collider2D(const Collider2D& o);
    ~Collider2D() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger) {
        isTrigger_ = trigger;
        Changed();
    }
    // Shifts the outline in the object's local space.
    const Vector2& offset() const { return offset_; }
    void SetOffset(const Vector2& offset) {
        offset_ = offset;
        Changed();
    }
    // How bodies slide along and bounce off this collider.
    const PhysicsMaterial2D& sharedMaterial() const { return material_; }
    void SetSharedMaterial(const PhysicsMaterial2D& material) {
        material_ = material;
        Changed();
    }

    Bounds bounds() const { return WorldShape().bounds(); }
    // Whether the world point lies on or inside this collider alone, whatever its switch.
    bool OverlapPoint(const Vector2& point) const { return WorldShape().Contains(point); }

    virtual Shape2D WorldShape() const = 0;
    std::uint64_t creationOrder() const { return order_; }
    // Counts the changes of the outline, the trigger switch and the material.
    std::uint64_t settingsVersion() const { return version_; }

protected:
    void Changed() { ++version_; }

private:
    friend class World2D;
    bool enabled_ = true;
    bool isTrigger_ = false;
    Vector2 offset_{};
    PhysicsMaterial2D material_{};
    std::uint64_t order_;
    std::uint64_t version_ = 0;
    World2DProxy* proxy_ = nullptr;
};

} // namespace engine
