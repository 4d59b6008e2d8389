/*
 * Stores a box as centre and half sizes and derives its corners on demand, with box edges counting
 * as inside in both tests.
 */
#pragma once
#include <algorithm>
#include <cmath>

#include "engine/math/Vector3.h"

namespace engine {

// An axis-aligned box in world space: a centre and half sizes.
struct Bounds {
    Vector3 center{};
    Vector3 extents{};

    constexpr Bounds() = default;
    // Takes the full size and stores half: a size of 2 gives extents of 1.
    constexpr Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}
    static Bounds FromMinMax(const Vector3& lo, const Vector3& hi) { return Bounds((lo + hi) * 0.5f, hi - lo); }

    constexpr Vector3 size() const { return extents * 2.f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr bool Contains(const Vector3& p) const {
        return p.x >= center.x - extents.x && p.x <= center.x + extents.x && p.y >= center.y - extents.y &&
               p.y <= center.y + extents.y && p.z >= center.z - extents.z && p.z <= center.z + extents.z;
    }
    // Boxes overlap when their centres are close enough on all three axes. Two boxes of size 2
    // centred at x 0 and x 2 touch, as 2 <= 1 + 1, and count as intersecting.
    bool Intersects(const Bounds& o) const {
        return std::abs(center.x - o.center.x) <= extents.x + o.extents.x &&
               std::abs(center.y - o.center.y) <= extents.y + o.extents.y &&
               std::abs(center.z - o.center.z) <= extents.z + o.extents.z;
    }
    void Encapsulate(const Vector3& p) {
        // Both corners are read before the box is overwritten. A default box is a point at the
        // origin, so growing one always keeps the origin inside.
        const Vector3 lo = min(), hi = max();
        *this = FromMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
                           {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
    }
};

} // namespace engine
