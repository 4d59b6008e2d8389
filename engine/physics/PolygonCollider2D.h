#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// An outline through `points` (local space, in order, closed back to the first); it may
// be concave. A new one is a unit square.
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return points_; }
    // Fewer than three points are refused (logged).
    void SetPoints(std::vector<Vector2> points);

    Shape2D WorldShape() const override;

private:
    std::vector<Vector2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

} // namespace engine
