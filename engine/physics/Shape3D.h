#pragma once
#include <optional>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Ray.h"

namespace engine {

// A collider's solid in world space: an oriented box (possibly flat, for quads) or a
// sphere. The colliders build one from their object's transform whenever asked.
class Shape3D {
public:
    enum class Kind { Box, Sphere };
    // How a box names points on its surface (RaycastHit::textureCoord).
    enum class Surface { BoxFaces, Quad };

    struct Hit {
        float distance = 0.f;
        Vector3 point{};
        Vector3 normal{};
        Vector2 uv{};
    };

    static Shape3D Box(const Vector3& center, const Quaternion& rotation, const Vector3& halfExtents,
                       Surface surface = Surface::BoxFaces);
    static Shape3D Sphere(const Vector3& center, float radius);

    Kind kind() const { return kind_; }
    const Vector3& center() const { return center_; }
    const Vector3& halfExtents() const { return half_; }
    float radius() const { return radius_; }
    Bounds bounds() const;

    // The first point where the ray enters the solid within `maxDistance`. A ray that starts
    // inside does not hit it.
    std::optional<Hit> Intersect(const Ray& ray, float maxDistance) const;
    // Touching counts as overlapping.
    bool Overlaps(const Shape3D& other) const;
    // How far the solid reaches along the unit direction `dir`: the largest dot product of
    // `dir` with a point of the solid.
    float Reach(const Vector3& dir) const;

private:
    Shape3D() = default;
    Vector3 ToLocal(const Vector3& world) const { return rotation_.inverse() * (world - center_); }
    std::optional<Hit> IntersectBox(const Ray& ray, float maxDistance) const;
    std::optional<Hit> IntersectSphere(const Ray& ray, float maxDistance) const;
    Vector2 FaceUv(const Vector3& local, int axis, float sign) const;
    static bool BoxOverlapsBox(const Shape3D& a, const Shape3D& b);
    static bool BoxOverlapsSphere(const Shape3D& box, const Shape3D& sphere);

    Kind kind_ = Kind::Sphere;
    Surface surface_ = Surface::BoxFaces;
    Vector3 center_{};
    Quaternion rotation_{};
    Vector3 axes_[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    Vector3 half_{};
    float radius_ = 0.f;
};

} // namespace engine
