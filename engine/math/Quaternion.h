/*
 * Builds, combines and applies rotations stored as four floats. In a product the right-hand factor
 * acts first, which Euler relies on and eulerAngles reverses. Rotating a vector and Slerp expect
 * unit length, while Angle and eulerAngles normalise their input themselves. A quaternion and its
 * negation are the same rotation, so Angle and Slerp both deal with the sign of the dot product.
 */
#pragma once
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

// A rotation. Euler angles are in degrees and apply about z, then x, then y.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

    static Quaternion AngleAxis(float degrees, const Vector3& axis) {
        const Vector3 n = axis.normalized();
        // Half the angle goes into the quaternion: 90 degrees about y gives about (0, 0.707, 0,
        // 0.707).
        const float h = degrees * Mathf::Deg2Rad * 0.5f;
        const float s = std::sin(h);
        return {n.x * s, n.y * s, n.z * s, std::cos(h)};
    }
    static Quaternion Euler(float ex, float ey, float ez) {
        // The factor order is what makes z act first and y last; eulerAngles() undoes exactly this
        // order, so the two must change together.
        return AngleAxis(ey, Vector3::up()) * AngleAxis(ex, Vector3::right()) * AngleAxis(ez, Vector3::forward());
    }
    static Quaternion Euler(const Vector3& e) { return Euler(e.x, e.y, e.z); }

    Quaternion operator*(const Quaternion& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y,
                w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w,
                w * q.w - x * q.x - y * q.y - z * q.z};
    }
    // Rotates without building a matrix, and is right only for unit length. For 90 degrees about y
    // and v (0, 0, 1), t is (1.414, 0, 0), and the sum is (0, 0, 1) + (1, 0, 0) + (0, 0, -1) = (1,
    // 0, 0).
    Vector3 operator*(const Vector3& v) const {
        const Vector3 u{x, y, z};
        const Vector3 t = Vector3::Cross(u, v) * 2.f;
        return v + t * w + Vector3::Cross(u, t);
    }
    Quaternion inverse() const {
        const float n = x * x + y * y + z * z + w * w;
        if (n <= 0.f) return identity();
        // Dividing by the squared length makes this the true inverse for lengths other than 1 as
        // well.
        return {-x / n, -y / n, -z / n, w / n};
    }
    Quaternion normalized() const {
        const float n = std::sqrt(x * x + y * y + z * z + w * w);
        return n > 0.f ? Quaternion{x / n, y / n, z / n, w / n} : identity();
    }
    static float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Angle(const Quaternion& a, const Quaternion& b) {
        const float d = std::fmin(std::fabs(Dot(a.normalized(), b.normalized())), 1.f);
        // Differences below about 0.16 degrees count as exactly 0, which is the value
        // RotateTowards tests for before it divides.
        return d > 1.f - 1e-6f ? 0.f : std::acos(d) * 2.f * Mathf::Rad2Deg;
    }
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
        t = Mathf::Clamp01(t);
        float d = Dot(a, b);
        // Negating b keeps the same rotation but makes the blend take the shorter way round.
        if (d < 0.f) { b = {-b.x, -b.y, -b.z, -b.w}; d = -d; }
        // For nearly equal rotations sin(th) is close to zero, so a straight blend, brought back
        // to unit length, replaces the division.
        if (d > 0.9995f) {
            return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
                .normalized();
        }
        const float th = std::acos(d);
        const float sa = std::sin((1 - t) * th) / std::sin(th), sb = std::sin(t * th) / std::sin(th);
        return {a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb};
    }
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
        const float angle = Angle(from, to);
        if (angle == 0.f) return to;
        // The share of the way to go: 30 of 90 degrees gives t = 1/3, and the cap at 1 prevents
        // overshooting.
        return Slerp(from, to, std::fmin(1.f, maxDegrees / angle));
    }
    // A rotation whose forward (z) axis points along `forward`, with `up` as close to up as it can be.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up());

    // Euler angles in degrees, each in [0, 360).
    Vector3 eulerAngles() const;
};

inline Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upHint) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.f) return identity();
    Vector3 r = Vector3::Cross(upHint, f).normalized();
    // The hint is parallel to the view direction and gives no sideways axis, as when looking
    // straight up, so the z axis stands in for it.
    if (r.sqrMagnitude() == 0.f) r = Vector3::Cross(Vector3::forward(), f).normalized();
    const Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix columns r, u, f to a quaternion.
    const float m00 = r.x, m01 = u.x, m02 = f.x, m10 = r.y, m11 = u.y, m12 = f.y, m20 = r.z, m21 = u.z, m22 = f.z;
    const float tr = m00 + m11 + m22;
    Quaternion q;
    // Each branch divides by four times the component it solves from the diagonal. Choosing a
    // branch where that component is large keeps s away from zero; for the identity, tr is 3, s is
    // 4 and w is 1.
    if (tr > 0) {
        const float s = std::sqrt(tr + 1.f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

inline Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler(): q = Ry * Rx * Rz.
    const Quaternion q = normalized();
    const float sinx = 2.f * (q.w * q.x - q.y * q.z);
    float ex, ey, ez;
    // With x at plus or minus 90 degrees, y and z turn about the same line and cannot be told
    // apart. All of that turn goes to y: Euler(90, 30, 10) reads back as about (90, 20, 0).
    if (std::fabs(sinx) >= 0.99999f) {
        ex = std::copysign(Mathf::PI / 2, sinx);
        ey = 2.f * std::atan2(q.y, q.w);
        ez = 0.f;
    } else {
        ex = std::asin(sinx);
        ey = std::atan2(2.f * (q.w * q.y + q.x * q.z), 1.f - 2.f * (q.x * q.x + q.y * q.y));
        ez = std::atan2(2.f * (q.w * q.z + q.x * q.y), 1.f - 2.f * (q.x * q.x + q.z * q.z));
    }
    auto wrap = [](float rad) {
        float d = rad * Mathf::Rad2Deg;
        d = std::fmod(d, 360.f);
        if (d < 0) d += 360.f;
        // Keeps a tiny negative rounding error from reading as almost 360.
        if (d >= 359.9995f) d = 0.f;
        return d;
    };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

} // namespace engine
