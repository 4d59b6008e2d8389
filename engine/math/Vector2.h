/*
 * Two-component vector arithmetic for points, sizes and directions in the plane. Operators return
 * new values, apart from the compound assignments, which change the object in place. Conversion to
 * Vector3 is implicit, so a Vector2 can be passed where a Vector3 is expected.
 */
#pragma once
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // Explicit because z is lost here; the opposite conversion loses nothing and fills z with 0.
    constexpr explicit Vector2(const Vector3& v) : x(v.x), y(v.y) {}
    constexpr operator Vector3() const { return {x, y, 0.f}; }

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 right() { return {1, 0}; }
    static constexpr Vector2 left() { return {-1, 0}; }

    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(const Vector2& o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(const Vector2& o) { x -= o.x; y -= o.y; return *this; }
    // Compares exactly, without a tolerance, so computed values that differ by rounding are
    // unequal.
    constexpr bool operator==(const Vector2& o) const = default;

    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector2 normalized() const {
        const float m = magnitude();
        // A vector of length 1e-5 or less becomes zero, which avoids dividing by almost nothing;
        // callers must expect a result without direction.
        return m > 1e-5f ? *this / m : zero();
    }
    static float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDelta) {
        const Vector2 d = target - current;
        const float m = d.magnitude();
        // Lands exactly on the target once it is within reach. From (0, 0) towards (3, 4) with
        // maxDelta 1, m is 5 and the result is (0.6, 0.8).
        if (m <= maxDelta || m == 0.f) return target;
        return current + d / m * maxDelta;
    }
};

inline constexpr Vector2 operator*(float s, const Vector2& v) { return v * s; }

} // namespace engine
