/*
 * Answers containment, overlap and raycast questions for flat outlines. The factories store a
 * circle or a corner list, and the public queries branch on that kind. Polygon tests walk the
 * corners as a closed loop, the last joined to the first, using the segment helpers above them.
 * Overlaps and Raycast build on Contains, while z only travels into the bounds and takes no part
 * in the tests.
 */
#include "engine/physics/Shape2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {
constexpr float kTouch = 1e-5f;

float Cross(const Vector2& a, const Vector2& b) { return a.x * b.y - a.y * b.x; }

float DistanceToSegment(const Vector2& p, const Vector2& a, const Vector2& b) {
    const Vector2 ab = b - a;
    const float len2 = ab.sqrMagnitude();
    // A segment whose ends coincide gives no direction to project on, so t stays 0 and the
    // distance is taken to a.
    const float t = len2 > 0.f ? Mathf::Clamp01(Vector2::Dot(p - a, ab) / len2) : 0.f;
    return (p - (a + ab * t)).magnitude();
}

bool SegmentsCross(const Vector2& p1, const Vector2& p2, const Vector2& q1, const Vector2& q2) {
    const float d1 = Cross(q2 - q1, p1 - q1), d2 = Cross(q2 - q1, p2 - q1);
    const float d3 = Cross(p2 - p1, q1 - p1), d4 = Cross(p2 - p1, q2 - p1);
    // Each segment's ends lie strictly on opposite sides of the other's line; a zero is left to
    // the distance tests below.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    // Touching or collinear: an end lies on the other segment.
    return DistanceToSegment(p1, q1, q2) <= kTouch || DistanceToSegment(p2, q1, q2) <= kTouch ||
           DistanceToSegment(q1, p1, p2) <= kTouch || DistanceToSegment(q2, p1, p2) <= kTouch;
}
} // namespace

Shape2D Shape2D::Circle(const Vector2& center, float radius, float z) {
    Shape2D s;
    s.kind_ = Kind::Circle;
    s.center_ = center;
    s.radius_ = std::fabs(radius);
    s.z_ = z;
    return s;
}

Shape2D Shape2D::Polygon(std::vector<Vector2> corners, float z) {
    Shape2D s;
    s.kind_ = Kind::Polygon;
    s.corners_ = std::move(corners);
    s.z_ = z;
    return s;
}

Bounds Shape2D::bounds() const {
    if (kind_ == Kind::Circle) return Bounds(Vector3{center_.x, center_.y, z_}, Vector3{2 * radius_, 2 * radius_, 0});
    if (corners_.empty()) return Bounds(Vector3{0, 0, z_}, Vector3::zero());
    Vector2 lo = corners_.front(), hi = corners_.front();
    for (const Vector2& c : corners_) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Bounds::FromMinMax({lo.x, lo.y, z_}, {hi.x, hi.y, z_});
}

float Shape2D::DistanceToOutline(const Vector2& p) const {
    if (kind_ == Kind::Circle) return std::fabs((p - center_).magnitude() - radius_);
    float best = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < corners_.size(); ++i)
        best = std::min(best, DistanceToSegment(p, corners_[i], corners_[(i + 1) % corners_.size()]));
    return best;
}

bool Shape2D::Contains(const Vector2& p) const {
    if (kind_ == Kind::Circle) return (p - center_).magnitude() <= radius_ + kTouch;
    if (Empty()) return false;
    // Even-odd rule: a ray to the right crosses the outline an odd number of times.
    bool inside = false;
    // j trails i by one corner, starting at the last; size() - 1 cannot wrap because Empty() has
    // already returned.
    for (std::size_t i = 0, j = corners_.size() - 1; i < corners_.size(); j = i++) {
        const Vector2& a = corners_[i];
        const Vector2& b = corners_[j];
        // The uneven comparison counts a corner at the ray's height on one side only, and rules
        // out a.y == b.y before the division. For the square (0,0) to (2,2) and p (1,1), only the
        // edge at x = 2 lies to the right, so inside flips once.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside || DistanceToOutline(p) <= kTouch;
}

bool Shape2D::EdgesCross(const Shape2D& other) const {
    const auto& a = corners_;
    const auto& b = other.corners_;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            if (SegmentsCross(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()])) return true;
    return false;
}

bool Shape2D::Overlaps(const Shape2D& other) const {
    if (Empty() || other.Empty()) return false;
    if (kind_ == Kind::Circle && other.kind_ == Kind::Circle)
        return (center_ - other.center_).magnitude() <= radius_ + other.radius_ + kTouch;
    // Swapped so that the polygon is the caller; the second call ends in the next branch.
    if (kind_ == Kind::Circle) return other.Overlaps(*this);
    if (other.kind_ == Kind::Circle)
        return Contains(other.center_) || DistanceToOutline(other.center_) <= other.radius_ + kTouch;
    // With no edges crossing, the polygons are apart or one holds the other whole, so one corner
    // of each settles it.
    return EdgesCross(other) || Contains(other.corners_.front()) || other.Contains(corners_.front());
}

std::optional<Shape2D::Hit> Shape2D::Raycast(const Vector2& origin, const Vector2& direction, float maxDistance) const {
    if (Empty()) return std::nullopt;
    if (Contains(origin)) return Hit{0.f, origin, -direction};
    Hit best;
    best.distance = std::numeric_limits<float>::infinity();
    if (kind_ == Kind::Circle) {
        const Vector2 m = origin - center_;
        const float b = Vector2::Dot(m, direction);
        // Comes from a quadratic in the distance that needs a direction of length 1. From (-3,0)
        // along (1,0) at a unit circle on the origin, b is -3, disc is 1 and the distance is 2.
        const float disc = b * b - (m.sqrMagnitude() - radius_ * radius_);
        if (b > 0.f || disc < 0.f) return std::nullopt;
        best.distance = -b - std::sqrt(disc);
        best.point = origin + direction * best.distance;
        best.normal = (best.point - center_).normalized();
    } else {
        for (std::size_t i = 0; i < corners_.size(); ++i) {
            const Vector2 a = corners_[i], e = corners_[(i + 1) % corners_.size()] - a;
            const float denom = Cross(direction, e);
            if (std::fabs(denom) < 1e-12f) continue;  // parallel to this edge
            // Solves origin + direction * t = a + e * s; s from 0 to 1 keeps the hit on the edge.
            const float t = Cross(a - origin, e) / denom;
            const float s = Cross(a - origin, direction) / denom;
            if (t < 0.f || s < 0.f || s > 1.f || t >= best.distance) continue;
            Vector2 n = Vector2{e.y, -e.x}.normalized();
            // Corners may run either way round, so the normal is turned to face the ray.
            if (Vector2::Dot(n, direction) > 0.f) n = -n;
            best = {t, origin + direction * t, n};
        }
    }
    if (!std::isfinite(best.distance) || best.distance > maxDistance) return std::nullopt;
    return best;
}

} // namespace engine
