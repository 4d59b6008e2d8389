/*
 * Turns a chain of path points into places along a track piece. OnEnable measures the chain's
 * length, which GetPointAtInWorldUnit uses to convert a distance into the 0 to 1 range of
 * GetPointAt. TrackManager uses these lookups to join segments, move the runner and lay coins, and
 * calls Cleanup once a segment is behind.
 */
#include "minigames/action/runner/TrackSegment.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "minigames/action/runner/Coin.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {
// Normalised linear interpolation of two turns.
Quaternion Nlerp(const Quaternion& a, Quaternion b, float t) {
    // A quaternion and its negative are the same turn; flipping one makes the blend take the
    // shorter way round.
    if (Quaternion::Dot(a, b) < 0) b = Quaternion(-b.x, -b.y, -b.z, -b.w);
    return Quaternion(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t).normalized();
}
} // namespace

// Points the copy's references at its own children instead of the template's.
void TrackSegment::OnInstantiated(const engine::CloneMap& map) {
    pathParent = map.Map(pathParent);
    objectRoot = map.Map(objectRoot);
    collectibleTransform = map.Map(collectibleTransform);
}

void TrackSegment::OnEnable() {
    // Starts from zero because enabling again would otherwise add the length a second time.
    m_WorldLength = 0;
    if (pathParent) {
        const auto& points = pathParent->children();
        for (std::size_t i = 1; i < points.size(); ++i)
            m_WorldLength += Vector3::Distance(points[i - 1]->transform().position(), points[i]->transform().position());
    }
    if (!objectRoot) objectRoot = GameObject::Create(kObjectRootName, &gameObject());
    if (!collectibleTransform) collectibleTransform = GameObject::Create(kCollectiblesName, &gameObject());
}

void TrackSegment::GetPointAt(float t, Vector3& position, Quaternion& rotation) const {
    if (!pathParent || pathParent->children().empty()) {
        position = transform().position();
        rotation = transform().rotation();
        return;
    }
    const auto& points = pathParent->children();
    const float clamped = engine::Mathf::Clamp01(t);
    // Every stretch between points gets an equal share of t, whatever its length: with 5 points, t
    // = 0.6 gives 2.4, which is 0.4 of the way from the third to the fourth.
    const float f = clamped * static_cast<float>(points.size() - 1);
    const auto i = static_cast<std::size_t>(std::floor(f));
    // Reached at t = 1 or with a single point, where there is no next point to blend towards.
    if (i + 1 >= points.size()) {
        position = points.back()->transform().position();
        rotation = points.back()->transform().rotation();
        return;
    }
    const engine::Transform& a = points[i]->transform();
    const engine::Transform& b = points[i + 1]->transform();
    const float local = f - static_cast<float>(i);
    position = Vector3::LerpUnclamped(a.position(), b.position(), local);
    rotation = Nlerp(a.rotation(), b.rotation(), local);
}

void TrackSegment::GetPointAtInWorldUnit(float distance, Vector3& position, Quaternion& rotation) const {
    GetPointAt(m_WorldLength > 0 ? distance / m_WorldLength : 0.f, position, rotation);
}

void TrackSegment::Cleanup() {
    if (collectibleTransform && Coin::coinPool) {
        // Gathered first so the walk doesn't depend on the list of children staying unchanged
        // while coins are freed. They must leave before the segment is destroyed with its
        // children.
        std::vector<GameObject*> coins;
        for (const auto& c : collectibleTransform->children())
            if (!c->destroyed()) coins.push_back(c.get());
        for (GameObject* c : coins) Coin::coinPool->Free(c);
    }
    GameObject::Destroy(&gameObject());
}
