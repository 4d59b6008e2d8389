/*
 * Keeps the live count and creation order of 3D colliders and casts rays against a single one.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/ContactTracker.h"

namespace engine {
namespace {
std::uint64_t NextOrder() {
    static std::uint64_t next = 0;
    return ++next;
}
} // namespace

Collider::Collider() : order_(NextOrder()) { ++live_; }

// A copy takes the switches but draws its own order number.
Collider::Collider(const Collider& o) : Component(o), enabled_(o.enabled_), isTrigger_(o.isTrigger_), order_(NextOrder()) {
    ++live_;
}

Collider::~Collider() {
    --live_;
    // ContactTracker is told here, before this object's memory goes away.
    ContactTracker::Forget(*this);
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) const {
    // The shape is rebuilt per call, so the ray meets the current transform.
    const auto hit = WorldShape().Intersect(ray, maxDistance);
    if (!hit) return std::nullopt;
    RaycastHit out;
    out.collider = const_cast<Collider*>(this);
    out.gameObject = &gameObject();
    out.point = hit->point;
    out.distance = hit->distance;
    out.normal = hit->normal;
    out.textureCoord = hit->uv;
    return out;
}

} // namespace engine
