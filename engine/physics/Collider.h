#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Shape3D.h"

namespace engine {

// A 3D solid attached to a scene object, placed, turned and scaled by the object's world
// transform. Ray casts and pointer events find it, and it touches other colliders
// (engine/physics/ContactTracker.h). It takes part while its own switch is on, its object
// is shown and neither is being destroyed.
class Collider : public Component {
public:
    Collider();
    Collider(const Collider& o);
    ~Collider() override;

    // The collider's own switch (colliders are components, not behaviours).
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    // A trigger reports overlaps (OnTriggerEnter/Stay/Exit); a solid one reports contacts
    // with other solid ones (OnCollisionEnter/Exit).
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }

    // The world-space box around the collider.
    Bounds bounds() const { return WorldShape().bounds(); }
    // This collider alone, whatever its switch, layer or trigger flag.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;

    // The solid in world space, from the object's current transform.
    virtual Shape3D WorldShape() const = 0;
    // Colliders are handled in the order they were made (copies count as new).
    std::uint64_t creationOrder() const { return order_; }
    // How many 3D colliders exist (taking part or not).
    static int liveCount() { return live_; }

private:
    static inline int live_ = 0;
    bool enabled_ = true;
    bool isTrigger_ = false;
    std::uint64_t order_;
};

} // namespace engine
