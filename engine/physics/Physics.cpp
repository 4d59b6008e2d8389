/*
 * Answers ray and overlap questions by testing colliders one by one, with no spatial index. Each
 * query first rejects unusable input with a warning, then walks ActiveColliders, filters by layer
 * and trigger setting, and leaves the exact geometry to the collider or its Shape3D. Gravity, the
 * trigger setting and the table of ignored layer pairs sit in one shared State until Reset. The
 * ignored pairs do not affect these queries.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodArg.h"

namespace engine {
namespace {
struct State {
    bool hitTriggers = true;
    Vector3 gravity{0.f, -9.81f, 0.f};
    std::array<std::uint32_t, 32> ignored{};  // bit b of ignored[a]: layers a and b never touch
};
State& state() {
    static State s;
    return s;
}

bool UsableQuery(const char* what, const Ray& ray, float maxDistance) {
    // A unit direction has a squared length of 1 and a missing one has 0, so 0.5 separates them
    // with room for rounding.
    if (ray.direction.sqrMagnitude() < 0.5f) {
        Log::Warning(std::string(what) + ": the ray has no direction; nothing is hit");
        return false;
    }
    // Written as a negated comparison so that NaN is refused too; infinity passes.
    if (!(maxDistance >= 0.f)) {
        Log::Warning(std::string(what) + ": distance " + FloatToText(maxDistance) + " is not usable; nothing is hit");
        return false;
    }
    return true;
}

bool Findable(const Collider& c, int layerMask) {
    return Physics::LayerInMask(c.gameObject().layer(), layerMask) && (!c.isTrigger() || state().hitTriggers);
}
} // namespace

bool Physics::LayerInMask(int layer, int layerMask) {
    // A layer outside the range has no bit to test, so only the mask for all layers accepts it.
    if (layer < 0 || layer > 31) return layerMask == kAllLayers;
    // With mask 20 (bits 2 and 4), layer 4 gives 20 >> 4 = 1 and is in, while layer 3 gives 2,
    // whose lowest bit is 0, and is out. The unsigned cast keeps the sign bit from being copied
    // down.
    return (static_cast<std::uint32_t>(layerMask) >> layer) & 1u;
}

std::vector<Collider*> Physics::ActiveColliders() {
    std::vector<Collider*> out;
    for (GameObject* o : AllSceneObjects(false)) {
        if (o->destroyed()) continue;
        for (Collider* c : o->GetComponents<Collider>())
            if (c->enabled()) out.push_back(c);
    }
    // The queries and the contact search rely on this order: it settles ties between equal hits
    // and tells which collider of a pair is older.
    std::sort(out.begin(), out.end(), [](Collider* a, Collider* b) { return a->creationOrder() < b->creationOrder(); });
    return out;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    if (!UsableQuery("Physics.Raycast", ray, maxDistance)) return std::nullopt;
    std::optional<RaycastHit> best;
    for (Collider* c : ActiveColliders()) {
        if (!Findable(*c, layerMask)) continue;
        auto hit = c->Raycast(ray, maxDistance);
        // The strict comparison keeps the earlier hit at equal distances, so the collider made
        // first wins.
        if (hit && (!best || hit->distance < best->distance)) best = hit;
    }
    return best;
}

std::optional<RaycastHit> Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask) {
    return Raycast(Ray(origin, direction), maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> out;
    if (!UsableQuery("Physics.RaycastAll", ray, maxDistance)) return out;
    for (Collider* c : ActiveColliders())
        if (Findable(*c, layerMask))
            if (auto hit = c->Raycast(ray, maxDistance)) out.push_back(*hit);
    // The stable sort leaves hits at equal distances in creation order, so the first entry agrees
    // with what Raycast returns.
    std::stable_sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return out;
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask) {
    std::vector<Collider*> out;
    if (!(radius >= 0.f)) {
        Log::Warning("Physics.OverlapSphere: radius " + FloatToText(radius) + " is not usable; nothing is found");
        return out;
    }
    const Shape3D ball = Shape3D::Sphere(center, radius);
    for (Collider* c : ActiveColliders())
        if (Findable(*c, layerMask) && c->WorldShape().Overlaps(ball)) out.push_back(c);
    return out;
}

bool Physics::CheckSphere(const Vector3& center, float radius, int layerMask) {
    if (!(radius >= 0.f)) {
        Log::Warning("Physics.CheckSphere: radius " + FloatToText(radius) + " is not usable; nothing is found");
        return false;
    }
    const Shape3D ball = Shape3D::Sphere(center, radius);
    // Stops at the first match, which makes it cheaper than OverlapSphere when only a yes or no is
    // needed.
    for (Collider* c : ActiveColliders())
        if (Findable(*c, layerMask) && c->WorldShape().Overlaps(ball)) return true;
    return false;
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                                           int layerMask, std::size_t maxCount) {
    std::vector<Collider*> out;
    if (!(halfExtents.x >= 0.f && halfExtents.y >= 0.f && halfExtents.z >= 0.f)) {
        Log::Warning("Physics.OverlapBox: half extents below zero are not usable; nothing is found");
        return out;
    }
    const Shape3D box = Shape3D::Box(center, orientation, halfExtents);
    for (Collider* c : ActiveColliders()) {
        // The limit is checked before adding, so a maxCount of 0 returns nothing, and a full list
        // holds the oldest matching colliders.
        if (out.size() >= maxCount) break;
        if (Findable(*c, layerMask) && c->WorldShape().Overlaps(box)) out.push_back(c);
    }
    return out;
}

Vector3 Physics::gravity() { return state().gravity; }
void Physics::SetGravity(const Vector3& g) { state().gravity = g; }

bool Physics::queriesHitTriggers() { return state().hitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { state().hitTriggers = hit; }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        Log::Warning("Physics.IgnoreLayerCollision: layers " + std::to_string(layer1) + " and " + std::to_string(layer2) +
                     " must be 0 to 31; nothing changes");
        return;
    }
    // Each pair is stored in both directions, so the lookup can read a single entry whatever the
    // argument order. Ignoring 3 and 5 sets bit 5 of ignored[3] and bit 3 of ignored[5].
    auto set = [&](int a, int b) {
        if (ignore)
            state().ignored[static_cast<std::size_t>(a)] |= 1u << b;
        else
            state().ignored[static_cast<std::size_t>(a)] &= ~(1u << b);
    };
    set(layer1, layer2);
    set(layer2, layer1);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    // Layers outside the range are never ignored, and the check also keeps the index and the shift
    // within bounds.
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
    return (state().ignored[static_cast<std::size_t>(layer1)] >> layer2) & 1u;
}

// Restores default gravity, lets queries hit triggers again and clears the ignored layer pairs.
void Physics::Reset() { state() = State{}; }

} // namespace engine
