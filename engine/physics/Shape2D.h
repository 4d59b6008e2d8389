#pragma once
#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/Bounds.h"

namespace engine {

// A 2D collider's outline in world space (the x-y plane at the object's z): a circle or a
// polygon (boxes become four-cornered polygons). Polygons may be concave; one with fewer
// than three corners holds nothing.
class Shape2D {
public:
    enum class Kind { Circle, Polygon };

    struct Hit {
        float distance = 0.f;
        Vector2 point{};
        Vector2 normal{};
    };

    static Shape2D Circle(const Vector2& center, float radius, float z);
    static Shape2D Polygon(std::vector<Vector2> corners, float z);

    Kind kind() const { return kind_; }
    float z() const { return z_; }
    const std::vector<Vector2>& corners() const { return corners_; }
    Bounds bounds() const;

    // Points on the outline count as inside.
    bool Contains(const Vector2& p) const;
    bool Overlaps(const Shape2D& other) const;
    // Along `direction` (length 1) from `origin`; a ray that starts inside hits at once.
    std::optional<Hit> Raycast(const Vector2& origin, const Vector2& direction, float maxDistance) const;

private:
    Shape2D() = default;
    bool Empty() const { return kind_ == Kind::Polygon && corners_.size() < 3; }
    float DistanceToOutline(const Vector2& p) const;
    bool EdgesCross(const Shape2D& other) const;

    Kind kind_ = Kind::Circle;
    Vector2 center_{};
    float radius_ = 0.f;
    std::vector<Vector2> corners_;
    float z_ = 0.f;
};

} // namespace engine
