#pragma once
#include <limits>
#include <optional>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

// Queries on the 3D colliders of every loaded scene, and the layer rules shared with the
// contacts. A layer mask has one bit per object layer (bit n for layer n); all bits set
// (the default) takes every layer. Only colliders that take part (switch on, object shown,
// not being destroyed) are found; triggers too, unless queriesHitTriggers is off.
class Physics {
public:
    static constexpr int kAllLayers = -1;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Objects on this layer touch others but are not under the pointer: pointer events on
    // colliders pass through them, and queries given kDefaultRaycastLayers skip them.
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

    // The nearest collider the ray enters within `maxDistance`; colliders the ray starts in
    // are not hit. Equally near ones: the one made first.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity, int layerMask = kAllLayers);
    static std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                                             int layerMask = kAllLayers);
    // Every collider the ray enters, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity, int layerMask = kAllLayers);
    // Colliders touching the ball, in creation order.
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask = kAllLayers);
    // Whether any collider touches the ball.
    static bool CheckSphere(const Vector3& center, float radius, int layerMask = kAllLayers);
    // Colliders touching the box of `halfExtents` around `center`, turned by `orientation`,
    // in creation order; at most `maxCount` of them (the first ones made).
    static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                             const Quaternion& orientation = Quaternion::identity(),
                                             int layerMask = kAllLayers, std::size_t maxCount = static_cast<std::size_t>(-1));

    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    // The pull on the 3D rigid bodies (Rigidbody), units per second squared; (0, -9.81, 0).
    static Vector3 gravity();
    static void SetGravity(const Vector3& g);

    // Layers whose colliders never touch each other (contacts only; queries use masks).
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // Whether an object of `layer` is in `layerMask`. Layers outside 0..31 are only in the
    // all-layers mask.
    static bool LayerInMask(int layer, int layerMask);
    // The colliders that take part now, in creation order.
    static std::vector<Collider*> ActiveColliders();

    // Back to the defaults: triggers are hit, no layer pair is ignored, the usual gravity.
    static void Reset();
};

} // namespace engine
