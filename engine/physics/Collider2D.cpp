#include "engine/physics/Collider2D.h"

#include "engine/physics/ContactTracker.h"

namespace engine {
namespace {
std::uint64_t NextOrder() {
    static std::uint64_t next = 0;
    return ++next;
}
} // namespace

Collider2D::Collider2D() : order_(NextOrder()) {}

Collider2D::Collider2D(const Collider2D& o)
    : Component(o), enabled_(o.enabled_), isTrigger_(o.isTrigger_), offset_(o.offset_), order_(NextOrder()) {}

Collider2D::~Collider2D() { ContactTracker::Forget(*this); }

} // namespace engine
