#pragma once
#include <array>
#include <cstddef>

#include "colouring/Samples.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Texture2D;
}

// The stroke painters of the colouring book. Each call paints one stamp or one segment of
// a stroke into the canvas in place: it works on the block of pixels around the segment
// (the segment's bounding box grown by the radius, cut to the picture) and on nothing
// else, sets Painter::changesMade and leaves the upload to the caller.
//
// A pixel is under the stroke when its centre lies within rad + 1 of the segment. Colours
// are scaled by the line art's gray value in red, green and blue; alpha comes through
// from the colour being scaled, so the canvas stays opaque.
//
// A call with a point outside the picture, or on a canvas whose grids do not match it,
// paints nothing.
class Drawing {
public:
    // The sample points of one pixel.
    struct Points {
        std::array<engine::Vector2, 25> points{};
        std::size_t count = 0;
        const engine::Vector2* begin() const { return points.data(); }
        const engine::Vector2* end() const { return points.data() + count; }
        std::size_t size() const { return count; }
        const engine::Vector2& operator[](std::size_t i) const { return points[i]; }
    };

    // The spray's sampling pattern.
    static Samples NumSamples;

    // The points of the pixel whose lower-left corner is `p`, for the current NumSamples.
    static Points Sample(engine::Vector2 p);

    // The spray can: blends `col` over the disc around `pos` with a soft edge; each stamp
    // blends again, so a held spray builds up.
    static engine::Texture2D& Spray(engine::Vector2 pos, float rad, const engine::Color& col, float hardness,
                                    engine::Texture2D& tex);
    // The marker: multiplies `col` into each pixel once per stroke (Painter::isrecentlyPainted).
    static engine::Texture2D& PaintFlomaster(engine::Vector2 from, engine::Vector2 to, float rad,
                                             const engine::Color& col, float hardness, engine::Texture2D& tex);
    // The brush: flat `col` shaded by the line art, inside the stroke's region only
    // (Painter::paintableArea2).
    static engine::Texture2D& PaintMultiplyOriginalPixels(engine::Vector2 from, engine::Vector2 to, float rad,
                                                          const engine::Color& col, float hardness,
                                                          engine::Texture2D& tex);

private:
    Drawing() = delete;
};
