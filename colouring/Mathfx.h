#pragma once
#include "engine/math/Vector2.h"

// Geometry of the colouring book's painters.
class Mathfx {
public:
    // The point of the segment nearest to `point`; the start itself when the segment has
    // no length.
    static engine::Vector2 NearestPointStrict(engine::Vector2 lineStart, engine::Vector2 lineEnd, engine::Vector2 point);
    // `p` divided by its length; the zero vector stays zero.
    static engine::Vector2 Normalize(engine::Vector2 p);
    // The spray's soft edge: Clamp01(360^(-(distance / inRadius)^2.5 - 0.01)), about 0.94
    // at the centre, a third at half the radius, nearly nothing at the radius.
    static float GaussFalloff(float distance, float inRadius);

private:
    Mathfx() = delete;
};
