/*
 * Gives each new 2D collider a running number and keeps it registered with World2D for as long as
 * it exists.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/ContactTracker.h"
#include "engine/physics/World2D.h"

namespace engine {
namespace {
std::uint64_t NextOrder() {
    static std::uint64_t next = 0;
    return ++next;
}
} // namespace

Collider2D::Collider2D() : order_(NextOrder()) { World2D::Add(*this); }

// The copy gets its own number, while its version count and proxy start from their defaults.
Collider2D::Collider2D(const Collider2D& o)
    : Component(o),
      enabled_(o.enabled_),
      isTrigger_(o.isTrigger_),
      offset_(o.offset_),
      material_(o.material_),
      order_(NextOrder()) {
    World2D::Add(*this);
}

Collider2D::~Collider2D() {
    World2D::Remove(*this);
    ContactTracker::Forget(*this);
}

} // namespace engine
