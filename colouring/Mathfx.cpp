/*
 * Supplies the small vector and falloff calculations for painting, as pure functions without
 * shared state.
 */
#include "colouring/Mathfx.h"

#include <cmath>

#include "engine/math/Mathf.h"

using engine::Vector2;

Vector2 Mathfx::NearestPointStrict(Vector2 lineStart, Vector2 lineEnd, Vector2 point) {
    const Vector2 full = lineEnd - lineStart;
    const float length = full.magnitude();
    // Also a segment so short that its length rounds to nothing.
    if (!(length > 0.f)) return lineStart;
    const Vector2 dir = Normalize(full);
    // As dir has unit length, t is a distance along the segment. From (0, 0) to (10, 0), the point
    // (13, 4) gives t = 13, clamped to 10, so the end (10, 0) is returned.
    const float t = Vector2::Dot(point - lineStart, dir) / Vector2::Dot(dir, dir);
    return lineStart + dir * engine::Mathf::Clamp(t, 0.f, length);
}

Vector2 Mathfx::Normalize(Vector2 p) {
    const float length = p.magnitude();
    return length > 0.f ? p / length : Vector2::zero();
}

float Mathfx::GaussFalloff(float distance, float inRadius) {
    // distance must not be negative: a negative base with the exponent 2.5 yields NaN.
    return engine::Mathf::Clamp01(std::pow(360.f, -std::pow(distance / inRadius, 2.5f) - 0.01f));
}
