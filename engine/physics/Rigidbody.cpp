/*
 * Moves 3D bodies once per fixed step and stops them at the first solid collider in their way.
 * FixedStep runs Step on each registered body in creation order; Step turns gravity and pending
 * forces into a velocity, then Sweep casts one ray along the move, lengthened by the reach of the
 * body's own colliders. A hit sets the body resting and is passed to ContactTracker, and later
 * steps skip the body until SetVelocity or AddForce wakes it. Constructors and the destructor keep
 * the shared registry in step with the bodies alive.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodArg.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
// Every body that exists, by the order they were made.
std::map<std::uint64_t, Rigidbody*>& bodies() {
    // Allocated and never freed, so a body destroyed during program exit can still erase itself
    // from the map.
    static auto* b = new std::map<std::uint64_t, Rigidbody*>;
    return *b;
}
std::uint64_t NextOrder() {
    static std::uint64_t next = 0;
    return ++next;
}

// The solid colliders of the body: on its object and below it.
std::vector<Collider*> OwnColliders(const GameObject& o) {
    std::vector<Collider*> out;
    for (Collider* c : o.GetComponentsInChildren<Collider>())
        if (c->enabled() && !c->isTrigger() && !c->beingDestroyed()) out.push_back(c);
    return out;
}

bool InTree(const GameObject& o, const GameObject& root) {
    return &o == &root || o.transform().IsChildOf(root.transform());
}

struct SweepHit {
    RaycastHit hit;
    Collider* mine;
    float lead;  // how far ahead of the position the mover reaches
};

// The first solid collider outside the body that the move from `from` over `distance`
// along `dir` meets.
std::optional<SweepHit> Sweep(const GameObject& body, const std::vector<Collider*>& own, const Vector3& from,
                              const Vector3& dir, float distance) {
    // Needs at least one own collider; Step handles a body without colliders before it gets here.
    Collider* mine = own.front();
    float lead = -Physics::kInfinity;
    for (Collider* c : own) {
        // How far this collider extends past the position along the move: a ball of radius 0.5
        // centred on the position gives 0.5.
        const float reach = c->WorldShape().Reach(dir) - Vector3::Dot(from, dir);
        if (reach > lead) {
            lead = reach;
            mine = c;
        }
    }
    // Colliders lying wholly behind the position would give a negative lead and shorten the ray
    // below the move itself.
    lead = std::max(lead, 0.f);
    const Ray ray(from, dir);
    std::optional<SweepHit> best;
    for (Collider* other : Physics::ActiveColliders()) {
        if (other->isTrigger() || InTree(other->gameObject(), body)) continue;
        if (Physics::GetIgnoreLayerCollision(body.layer(), other->gameObject().layer())) continue;
        if (auto hit = other->Raycast(ray, distance + lead); hit && (!best || hit->distance < best->hit.distance))
            best = SweepHit{*hit, mine, lead};
    }
    return best;
}
} // namespace

Rigidbody::Rigidbody() : order_(NextOrder()) { bodies()[order_] = this; }

// Velocity, pending forces and the resting state are not copied, so the copy starts at rest, under
// its own key in the registry.
Rigidbody::Rigidbody(const Rigidbody& o)
    : Component(o), kinematic_(o.kinematic_), useGravity_(o.useGravity_), mass_(o.mass_), constraints_(o.constraints_),
      order_(NextOrder()) {
    bodies()[order_] = this;
}

Rigidbody::~Rigidbody() { bodies().erase(order_); }

void Rigidbody::SetVelocity(const Vector3& v) {
    velocity_ = v;
    resting_ = false;
}

void Rigidbody::SetMass(float mass) {
    if (!(mass > 0.f) || !std::isfinite(mass)) {
        Log::Warning("rigidbody " + name() + ": mass " + FloatToText(mass) + " refused; it stays " + FloatToText(mass_));
        return;
    }
    mass_ = mass;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    switch (mode) {
    // Held until the next Step: force 10 on mass 2 with a step of 0.02 s adds 0.1 to the velocity.
    case ForceMode::Force: pending_ += force * (Time::fixedDeltaTime() / mass_); break;
    case ForceMode::Acceleration: pending_ += force * Time::fixedDeltaTime(); break;
    case ForceMode::Impulse: velocity_ += force * (1.f / mass_); break;
    case ForceMode::VelocityChange: velocity_ += force; break;
    }
    resting_ = false;
}

bool Rigidbody::Frozen(RigidbodyConstraints axis) const {
    return (static_cast<int>(constraints_) & static_cast<int>(axis)) != 0;
}

void Rigidbody::Step(float dt) {
    if (kinematic_ || beingDestroyed() || !gameObject().activeInHierarchy() || gameObject().destroyed()) return;
    // Leaving before gravity is added keeps a stopped body from building up speed while it rests.
    if (resting_) return;
    if (useGravity_) velocity_ += Physics::gravity() * dt;
    velocity_ += pending_;
    pending_ = {};
    // Frozen axes are cleared after gravity and forces are summed, so neither can leave any motion
    // on them.
    if (Frozen(RigidbodyConstraints::FreezePositionX)) velocity_.x = 0.f;
    if (Frozen(RigidbodyConstraints::FreezePositionY)) velocity_.y = 0.f;
    if (Frozen(RigidbodyConstraints::FreezePositionZ)) velocity_.z = 0.f;
    const Vector3 move = velocity_ * dt;
    const float distance = move.magnitude();
    if (distance <= 0.f) return;
    Transform& t = transform();
    const Vector3 from = t.position();
    const std::vector<Collider*> own = OwnColliders(gameObject());
    if (own.empty()) {
        t.SetPosition(from + move);
        return;
    }
    const Vector3 dir = move * (1.f / distance);
    const auto hit = Sweep(gameObject(), own, from, dir, distance);
    if (!hit) {
        t.SetPosition(from + move);
        return;
    }
    // The ray starts at the position, not at the leading edge, so the lead is taken off: a hit at
    // 3 with lead 0.5 moves the body 2.5. The clamp keeps a body already closer than its lead from
    // being pushed backwards.
    t.SetPosition(from + dir * std::max(0.f, hit->hit.distance - hit->lead));
    velocity_ = {};
    resting_ = true;
    // Comes last, after the body is marked as stopped, so a velocity set by a contact handler is
    // not overwritten here.
    ContactTracker::SweptInto(*hit->mine, *hit->hit.collider, hit->hit.point, hit->hit.normal);
}

void Rigidbody::FixedStep() {
    if (bodies().empty()) return;
    // Keys are copied and looked up again before each step, so a body removed meanwhile is
    // skipped, and one added meanwhile waits for the next fixed step.
    std::vector<std::uint64_t> order;
    order.reserve(bodies().size());
    for (const auto& [key, body] : bodies()) order.push_back(key);
    const float dt = Time::fixedDeltaTime();
    for (std::uint64_t key : order) {
        // A contact's handler may add or remove bodies.
        const auto it = bodies().find(key);
        if (it != bodies().end()) it->second->Step(dt);
    }
}

} // namespace engine
