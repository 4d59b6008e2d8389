/*
 * Answers point, circle and ray queries on 2D colliders by testing them one by one. Each query
 * walks ActiveColliders, drops those that fail the layer mask or the trigger setting, and tests
 * the world shape of the rest. That list is rebuilt and sorted by creation order for each query,
 * which is why a single-result overlap can take its first match. The trigger setting, gravity and
 * the ignored layer pairs share one process-wide State. An unusable radius, direction or distance
 * is logged and finds nothing.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodArg.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {
struct State {
    bool hitTriggers = true;
    Vector2 gravity{0.f, -9.81f};
    // Bit b of word a is set while layers a and b ignore each other; the table is kept symmetric,
    // so the order of the two layers does not matter when reading.
    std::array<std::uint32_t, 32> ignored{};
};
State& state() {
    static State s;
    return s;
}

bool Findable(const Collider2D& c, int layerMask) {
    return Physics::LayerInMask(c.gameObject().layer(), layerMask) && (!c.isTrigger() || state().hitTriggers);
}

// Since candidates arrive in creation order, stopping at the first match with firstOnly yields the
// oldest collider that qualifies.
std::vector<Collider2D*> Overlapping(const Shape2D& probe, int layerMask, bool firstOnly) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : Physics2D::ActiveColliders()) {
        if (!Findable(*c, layerMask) || !c->WorldShape().Overlaps(probe)) continue;
        out.push_back(c);
        if (firstOnly) break;
    }
    return out;
}

bool UsableRay(const char* what, const Vector2& direction, float distance) {
    // Compares the squared length, so directions shorter than about 0.00001 count as none.
    if (direction.sqrMagnitude() < 1e-10f) {
        Log::Warning(std::string(what) + ": the ray has no direction; nothing is hit");
        return false;
    }
    // The negated form refuses NaN as well as negative distances; infinity and 0 pass.
    if (!(distance >= 0.f)) {
        Log::Warning(std::string(what) + ": distance " + FloatToText(distance) + " is not usable; nothing is hit");
        return false;
    }
    return true;
}

RaycastHit2D MakeHit(Collider2D* c, const Shape2D::Hit& h, float distance) {
    RaycastHit2D out;
    out.collider = c;
    out.gameObject = &c->gameObject();
    out.point = h.point;
    out.normal = h.normal;
    out.distance = h.distance;
    // A hit at 2.5 on a ray of 10 gives 0.25; endless and zero-length rays give 0 instead of a
    // division that means nothing.
    out.fraction = std::isfinite(distance) && distance > 0.f ? h.distance / distance : 0.f;
    return out;
}
} // namespace

std::vector<Collider2D*> Physics2D::ActiveColliders() {
    std::vector<Collider2D*> out;
    for (GameObject* o : AllSceneObjects(false)) {
        if (o->destroyed()) continue;
        for (Collider2D* c : o->GetComponents<Collider2D>())
            if (c->enabled()) out.push_back(c);
    }
    // The walk goes object by object, so a collider added late to an early object would come too
    // soon without this sort.
    std::sort(out.begin(), out.end(), [](Collider2D* a, Collider2D* b) { return a->creationOrder() < b->creationOrder(); });
    return out;
}

// The point is tested as a circle of radius 0.
Collider2D* Physics2D::OverlapPoint(const Vector2& point, int layerMask) {
    const auto found = Overlapping(Shape2D::Circle(point, 0.f, 0.f), layerMask, true);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(const Vector2& point, int layerMask) {
    return Overlapping(Shape2D::Circle(point, 0.f, 0.f), layerMask, false);
}

Collider2D* Physics2D::OverlapCircle(const Vector2& center, float radius, int layerMask) {
    const auto found = OverlapCircleAll(center, radius, layerMask);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(const Vector2& center, float radius, int layerMask) {
    if (!(radius >= 0.f)) {
        Log::Warning("Physics2D.OverlapCircle: radius " + FloatToText(radius) + " is not usable; nothing is found");
        return {};
    }
    return Overlapping(Shape2D::Circle(center, radius, 0.f), layerMask, false);
}

std::optional<RaycastHit2D> Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance, int layerMask) {
    const auto all = RaycastAll(origin, direction, distance, layerMask);
    if (all.empty()) return std::nullopt;
    return all.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(const Vector2& origin, const Vector2& direction, float distance,
                                                int layerMask) {
    std::vector<RaycastHit2D> out;
    if (!UsableRay("Physics2D.Raycast", direction, distance)) return out;
    // With unit length, distance is in world units however long the given direction is: (0, 5)
    // with distance 3 reaches 3 units, not 15.
    const Vector2 dir = direction.normalized();
    for (Collider2D* c : ActiveColliders())
        if (Findable(*c, layerMask))
            if (auto h = c->WorldShape().Raycast(origin, dir, distance)) out.push_back(MakeHit(c, *h, distance));
    // The stable sort keeps creation order among equal distances, for example several colliders
    // the ray starts in, all at 0.
    std::stable_sort(out.begin(), out.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return out;
}

std::optional<RaycastHit2D> Physics2D::GetRayIntersection(const Ray& ray, float distance, int layerMask) {
    // Ray normalises its direction on construction, so the squared length is about 1 or 0 and 0.5
    // tells the two apart.
    if (ray.direction.sqrMagnitude() < 0.5f || !(distance >= 0.f)) {
        Log::Warning("Physics2D.GetRayIntersection: the ray or its distance is not usable; nothing is hit");
        return std::nullopt;
    }
    if (std::fabs(ray.direction.z) < 1e-6f) return std::nullopt;  // runs along the plane
    std::optional<RaycastHit2D> best;
    for (Collider2D* c : ActiveColliders()) {
        if (!Findable(*c, layerMask)) continue;
        const Shape2D shape = c->WorldShape();
        // Distance along the ray to the plane of the collider's z: from z -10 with direction z
        // 0.5, a shape at z 0 is met at t = 20.
        const float t = (shape.z() - ray.origin.z) / ray.direction.z;
        // Planes behind the origin or out of reach are skipped; on a tie the earlier made collider
        // stays, as only a strictly smaller t replaces it.
        if (t < 0.f || t > distance || (best && t >= best->distance)) continue;
        const Vector2 p(ray.GetPoint(t));
        if (!shape.Contains(p)) continue;
        best = MakeHit(c, Shape2D::Hit{t, p, {}}, distance);
    }
    return best;
}

Vector2 Physics2D::gravity() { return state().gravity; }
void Physics2D::SetGravity(const Vector2& gravity) { state().gravity = gravity; }

bool Physics2D::queriesHitTriggers() { return state().hitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool hit) { state().hitTriggers = hit; }

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        Log::Warning("Physics2D.IgnoreLayerCollision: layers " + std::to_string(layer1) + " and " +
                     std::to_string(layer2) + " must be 0 to 31; nothing changes");
        return;
    }
    // Each pair is written both ways: layers 3 and 5 set bit 5 of word 3 and bit 3 of word 5.
    auto set = [&](int a, int b) {
        auto& bits = state().ignored[static_cast<std::size_t>(a)];
        bits = ignore ? (bits | (1u << b)) : (bits & ~(1u << b));
    };
    set(layer1, layer2);
    set(layer2, layer1);
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    // Keeps the index and the shift within 0 to 31; other layers count as not ignored, without a
    // log entry.
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
    return (state().ignored[static_cast<std::size_t>(layer1)] >> layer2) & 1u;
}

void Physics2D::Reset() { state() = State{}; }

} // namespace engine
