/*
 * Turns a local outline into the world-space polygon that 2D queries test, rebuilt from the
 * current transform at each call.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    if (points.size() < 3) {
        Log::Warning("PolygonCollider2D of " + name() + ": " + std::to_string(points.size()) +
                     " points make no outline; the points stay as they were");
        return;
    }
    points_ = std::move(points);
    Changed();
}

Shape2D PolygonCollider2D::WorldShape() const {
    const Transform& t = transform();
    std::vector<Vector2> corners;
    corners.reserve(points_.size());
    // The offset is added before the transform is applied, so it turns and scales with the object.
    for (const Vector2& p : points_) corners.push_back(Vector2(t.TransformPoint(offset() + p)));
    return Shape2D::Polygon(std::move(corners), t.position().z);
}

} // namespace engine
