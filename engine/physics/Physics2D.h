#pragma once
#include <limits>
#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

// Queries on the 2D colliders of every loaded scene, in the x-y plane. Layer masks as in
// Physics. Only colliders that take part are found; triggers too, unless
// queriesHitTriggers is off. Where one collider is asked for, it is the first made of
// those that qualify.
class Physics2D {
public:
    static constexpr int kAllLayers = -1;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static Collider2D* OverlapPoint(const Vector2& point, int layerMask = kAllLayers);
    static std::vector<Collider2D*> OverlapPointAll(const Vector2& point, int layerMask = kAllLayers);
    static Collider2D* OverlapCircle(const Vector2& center, float radius, int layerMask = kAllLayers);
    static std::vector<Collider2D*> OverlapCircleAll(const Vector2& center, float radius, int layerMask = kAllLayers);

    // The nearest collider along the ray; one the ray starts in is hit at distance 0.
    static std::optional<RaycastHit2D> Raycast(const Vector2& origin, const Vector2& direction, float distance = kInfinity,
                                               int layerMask = kAllLayers);
    // Every collider along the ray, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(const Vector2& origin, const Vector2& direction,
                                                float distance = kInfinity, int layerMask = kAllLayers);
    // The nearest collider a 3D ray (from a camera) passes through, each collider lying in
    // the plane of its object's z. The hit's distance is along the 3D ray; it has no normal.
    static std::optional<RaycastHit2D> GetRayIntersection(const Ray& ray, float distance = kInfinity,
                                                          int layerMask = kAllLayers);

    // The pull on every dynamic body (times its gravity scale); (0, -9.81) to begin with.
    static Vector2 gravity();
    static void SetGravity(const Vector2& gravity);

    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // The 2D colliders that take part now, in creation order.
    static std::vector<Collider2D*> ActiveColliders();
    // Back to the defaults: triggers are hit, no layer pair is ignored, gravity (0, -9.81).
    static void Reset();
};

} // namespace engine
