#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/gfx/Color32.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Texture2D;

// A picture of the screen in memory, drawn in software: width x height opaque pixels,
// row by row from the bottom, as textures hold theirs. A pixel is covered by a shape when
// its centre lies in it; colours blend by their alpha over what lies below. Whatever
// falls outside the picture is left out.
class FrameBuffer {
public:
    FrameBuffer() = default;
    FrameBuffer(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // New size; the pixels are black.
    void Resize(int width, int height);
    const std::vector<Color32>& pixels() const { return pixels_; }
    // Outside the picture: transparent black.
    Color32 At(int x, int y) const;

    void Clear(const Color& color);
    void Fill(const Rect& rect, const Color& color);
    // The edge of `rect`, `thickness` pixels wide, inside it.
    void Outline(const Rect& rect, const Color& color, float thickness);
    void Line(Vector2 from, Vector2 to, const Color& color, float thickness);
    // A convex polygon, its corners in order either way round.
    void FillConvex(std::span<const Vector2> corners, const Color& color);
    // The pixels `source` of `texture` stretched over `dest` (nearest pixel), tinted by
    // `tint`, mirrored as asked. An empty texture draws nothing.
    void Picture(const Texture2D& texture, const Rect& source, const Rect& dest, const Color& tint, bool flipX = false,
                 bool flipY = false);
    // A coverage mask (one byte a pixel, 255 covered, rows from the top) in `color`, its
    // top left pixel at (left, top) on the screen.
    void Mask(std::span<const std::uint8_t> coverage, int maskWidth, int maskHeight, int left, int top,
              const Color& color);

private:
    struct Span {
        int x0, x1, y0, y1;  // pixels [x0, x1) x [y0, y1)
    };
    Span Covered(const Rect& r) const;
    void Blend(Color32& dst, std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) const;

    int width_ = 0, height_ = 0;
    std::vector<Color32> pixels_;
};

} // namespace engine
