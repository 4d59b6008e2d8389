/*
 * Builds oriented boxes and spheres and answers bounds, reach, ray and overlap questions about
 * them. Ray tests and the box-sphere test move the other party into the box's own frame, where its
 * faces line up with the axes; bounds, reach and the box-box test use the world axes stored by the
 * factory instead. Intersect and Overlaps only pick the routine for the kinds involved. Rays and
 * overlaps treat the inside differently: a ray starting there misses, while containment is an
 * overlap.
 */
#include "engine/physics/Shape3D.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {
constexpr float kTouch = 1e-5f;  // gap still counted as touching

float Component(const Vector3& v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

// Where along one face axis a local coordinate lies, 0 at -half to 1 at +half.
float Along(float value, float half) { return half > 0.f ? Mathf::Clamp01((value + half) / (2.f * half)) : 0.5f; }
} // namespace

Shape3D Shape3D::Box(const Vector3& center, const Quaternion& rotation, const Vector3& halfExtents, Surface surface) {
    Shape3D s;
    s.kind_ = Kind::Box;
    s.surface_ = surface;
    s.center_ = center;
    s.rotation_ = rotation.normalized();
    // These must stay in step with rotation_, since some tests read the axes and others the
    // rotation.
    s.axes_[0] = s.rotation_ * Vector3::right();
    s.axes_[1] = s.rotation_ * Vector3::up();
    s.axes_[2] = s.rotation_ * Vector3::forward();
    // Signs are dropped because the slab test and the clamping need -half to be no greater than
    // +half.
    s.half_ = {std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
    return s;
}

Shape3D Shape3D::Sphere(const Vector3& center, float radius) {
    Shape3D s;
    s.kind_ = Kind::Sphere;
    s.center_ = center;
    s.radius_ = std::fabs(radius);
    return s;
}

Bounds Shape3D::bounds() const {
    if (kind_ == Kind::Sphere) return Bounds(center_, Vector3::one() * (2.f * radius_));
    Vector3 e{};
    for (int i = 0; i < 3; ++i) {
        const float h = Component(half_, i);
        // Each box axis adds its share to the world extents. A cube with half size 1 turned 45
        // degrees about z reaches 0.707 + 0.707 = 1.414 along x.
        e += Vector3{std::fabs(axes_[i].x), std::fabs(axes_[i].y), std::fabs(axes_[i].z)} * h;
    }
    return Bounds(center_, e * 2.f);
}

float Shape3D::Reach(const Vector3& dir) const {
    float reach = Vector3::Dot(center_, dir);
    if (kind_ == Kind::Sphere) return reach + radius_;
    for (int i = 0; i < 3; ++i) reach += Component(half_, i) * std::fabs(Vector3::Dot(axes_[i], dir));
    return reach;
}

std::optional<Shape3D::Hit> Shape3D::Intersect(const Ray& ray, float maxDistance) const {
    return kind_ == Kind::Box ? IntersectBox(ray, maxDistance) : IntersectSphere(ray, maxDistance);
}

std::optional<Shape3D::Hit> Shape3D::IntersectBox(const Ray& ray, float maxDistance) const {
    const Vector3 o = ToLocal(ray.origin);
    // The direction is rotated but not shifted; rotation keeps lengths, so distances found locally
    // also hold along the world ray.
    const Vector3 d = rotation_.inverse() * ray.direction;
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0.f;
    for (int i = 0; i < 3; ++i) {
        const float oi = Component(o, i), di = Component(d, i), h = Component(half_, i);
        if (std::fabs(di) < 1e-8f) {
            if (oi < -h || oi > h) return std::nullopt;  // runs beside this pair of faces
            continue;
        }
        float t1 = (-h - oi) / di, t2 = (h - oi) / di;
        if (t1 > t2) std::swap(t1, t2);
        // The ray is inside the box only once it is past the near face of each pair, so the latest
        // entry wins. With half size 1, a ray from x = -3 along +x gets t1 = 2 and t2 = 4,
        // entering at 2 through the -x face.
        if (t1 > enter) {
            enter = t1;
            enterAxis = i;
            enterSign = di > 0.f ? -1.f : 1.f;
        }
        exit = std::min(exit, t2);
        if (enter > exit) return std::nullopt;
    }
    // No axis is set when the direction is near zero on all three; a negative entry means the ray
    // starts inside or the box lies behind it.
    if (enterAxis < 0 || enter < 0.f || enter > maxDistance) return std::nullopt;
    Hit hit;
    hit.distance = enter;
    hit.point = ray.GetPoint(enter);
    Vector3 n{};
    (enterAxis == 0 ? n.x : (enterAxis == 1 ? n.y : n.z)) = enterSign;
    hit.normal = rotation_ * n;
    hit.uv = FaceUv(o + d * enter, enterAxis, enterSign);
    return hit;
}

// Each face is read as seen from outside, standing upright (the top and bottom faces with
// +z, respectively -z, as their up): u grows to the viewer's right, v upwards.
Vector2 Shape3D::FaceUv(const Vector3& p, int axis, float sign) const {
    // A quad uses local x and y whichever face is hit, so both sides share one mapping.
    if (surface_ == Surface::Quad) return {Along(p.x, half_.x), Along(p.y, half_.y)};
    switch (axis) {
    case 0: return {Along(sign > 0 ? p.z : -p.z, half_.z), Along(p.y, half_.y)};
    // On the top face of a box with half size 1, the local point (0.5, 1, -1) gives u = 1.5 / 2 =
    // 0.75 and v = 0.
    case 1: return {Along(p.x, half_.x), Along(sign > 0 ? p.z : -p.z, half_.z)};
    default: return {Along(sign < 0 ? p.x : -p.x, half_.x), Along(p.y, half_.y)};
    }
}

std::optional<Shape3D::Hit> Shape3D::IntersectSphere(const Ray& ray, float maxDistance) const {
    const Vector3 m = ray.origin - center_;
    const float c = Vector3::Dot(m, m) - radius_ * radius_;
    if (c < 0.f) return std::nullopt;  // starts inside
    const float b = Vector3::Dot(m, ray.direction);
    // Holds for a direction of length 1. From 5 units away, aimed at the centre of a sphere of
    // radius 2, c is 21, b is -5, disc is 4 and t is 3.
    const float disc = b * b - c;
    if (b > 0.f || disc < 0.f) return std::nullopt;
    const float t = std::max(0.f, -b - std::sqrt(disc));
    if (t > maxDistance) return std::nullopt;
    Hit hit;
    hit.distance = t;
    hit.point = ray.GetPoint(t);
    // With radius zero the hit point is the centre itself, which gives no outward direction.
    hit.normal = radius_ > 0.f ? (hit.point - center_).normalized() : -ray.direction;
    return hit;
}

bool Shape3D::Overlaps(const Shape3D& other) const {
    if (kind_ == Kind::Sphere && other.kind_ == Kind::Sphere) {
        const float r = radius_ + other.radius_ + kTouch;
        return (center_ - other.center_).sqrMagnitude() <= r * r;
    }
    if (kind_ == Kind::Box && other.kind_ == Kind::Box) return BoxOverlapsBox(*this, other);
    return kind_ == Kind::Box ? BoxOverlapsSphere(*this, other) : BoxOverlapsSphere(other, *this);
}

bool Shape3D::BoxOverlapsSphere(const Shape3D& box, const Shape3D& sphere) {
    const Vector3 p = box.ToLocal(sphere.center_);
    // Clamping gives the box point closest to the sphere's centre; a centre inside the box stays
    // unchanged, so the distance is 0 and they overlap.
    const Vector3 nearest{Mathf::Clamp(p.x, -box.half_.x, box.half_.x), Mathf::Clamp(p.y, -box.half_.y, box.half_.y),
                          Mathf::Clamp(p.z, -box.half_.z, box.half_.z)};
    const float r = sphere.radius_ + kTouch;
    return (p - nearest).sqrMagnitude() <= r * r;
}

// Separating axes: the three face directions of each box and the nine cross products of
// their edges. The boxes overlap when no axis separates their projections.
bool Shape3D::BoxOverlapsBox(const Shape3D& a, const Shape3D& b) {
    const Vector3 t = b.center_ - a.center_;
    auto separates = [&](const Vector3& axis) {
        if (axis.sqrMagnitude() < 1e-10f) return false;  // parallel edges: covered by the face axes
        float ra = 0.f, rb = 0.f;
        for (int i = 0; i < 3; ++i) {
            ra += Component(a.half_, i) * std::fabs(Vector3::Dot(a.axes_[i], axis));
            rb += Component(b.half_, i) * std::fabs(Vector3::Dot(b.axes_[i], axis));
        }
        // Cross products are not of length 1, and both projections grow with the axis, so the
        // touching gap is scaled to match.
        return std::fabs(Vector3::Dot(t, axis)) > ra + rb + kTouch * axis.magnitude();
    };
    for (int i = 0; i < 3; ++i)
        if (separates(a.axes_[i]) || separates(b.axes_[i])) return false;
    // Face directions alone miss boxes that pass edge to edge, which only these axes can separate.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separates(Vector3::Cross(a.axes_[i], b.axes_[j]))) return false;
    return true;
}

} // namespace engine
