/*
 * Draws rectangles, lines, convex polygons, textures and coverage masks in software into one
 * row-major array of 8-bit pixels, with y growing upwards from row 0. Shapes are clipped to the
 * buffer and then blended over what is already there, so call order decides what ends up on top. A
 * pixel belongs to a rectangle, polygon or picture when its centre lies inside. Outlines are built
 * from filled rectangles and lines from a filled quad, so they follow the same rule.
 */
#include "engine/render/FrameBuffer.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/Texture2D.h"

namespace engine {
namespace {

// Out-of-range channels are clamped before scaling, so 1.2 gives 255 and 0.5 gives 128.
std::uint32_t Byte(float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

// x * y / 255, rounded, for bytes.
std::uint32_t Mul255(std::uint32_t x, std::uint32_t y) {
    // Divides by 255 without a division: 255 * 128 gives t = 32768, then (32768 + 128) >> 8 = 128.
    const std::uint32_t t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

// The first pixel whose centre is at or past the edge: 2.5 gives 2, 2.6 gives 3. Used for both
// ends of a half-open range, it lets shapes that share an edge meet with no gap and no pixel drawn
// twice.
int PixelFrom(float edge) { return static_cast<int>(std::ceil(edge - 0.5f)); }

} // namespace

FrameBuffer::FrameBuffer(int width, int height) { Resize(width, height); }

void FrameBuffer::Resize(int width, int height) {
    // Negative sizes become 0. The old picture is not kept: every pixel restarts as opaque black.
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color32{0, 0, 0, 255});
}

Color32 FrameBuffer::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

// Clips to the buffer as half-open ranges. A rectangle wholly outside can come back with its start
// past its end, so callers test for that before looping.
FrameBuffer::Span FrameBuffer::Covered(const Rect& r) const {
    Span s{PixelFrom(r.xMin()), PixelFrom(r.xMax()), PixelFrom(r.yMin()), PixelFrom(r.yMax())};
    s.x0 = std::max(s.x0, 0);
    s.y0 = std::max(s.y0, 0);
    s.x1 = std::min(s.x1, width_);
    s.y1 = std::min(s.y1, height_);
    return s;
}

// Takes straight, not premultiplied, colour with every argument at most 255; a larger alpha would
// wrap `ia`. The two weights add up to 255, so the sum fits a byte.
void FrameBuffer::Blend(Color32& dst, std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) const {
    const std::uint32_t ia = 255 - a;
    dst.r = static_cast<std::uint8_t>(Mul255(r, a) + Mul255(dst.r, ia));
    dst.g = static_cast<std::uint8_t>(Mul255(g, a) + Mul255(dst.g, ia));
    dst.b = static_cast<std::uint8_t>(Mul255(b, a) + Mul255(dst.b, ia));
    dst.a = 255;
}

void FrameBuffer::Clear(const Color& color) {
    std::fill(pixels_.begin(), pixels_.end(), Color32(static_cast<std::uint8_t>(Byte(color.r)),
                                                      static_cast<std::uint8_t>(Byte(color.g)),
                                                      static_cast<std::uint8_t>(Byte(color.b)), 255));
}

void FrameBuffer::Fill(const Rect& rect, const Color& color) {
    const std::uint32_t a = Byte(color.a);
    if (a == 0 || rect.width <= 0.f || rect.height <= 0.f) return;
    const Span s = Covered(rect);
    if (s.x0 >= s.x1 || s.y0 >= s.y1) return;
    const std::uint32_t r = Byte(color.r), g = Byte(color.g), b = Byte(color.b);
    const Color32 solid(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b), 255);
    for (int y = s.y0; y < s.y1; ++y) {
        Color32* row = pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
        // At full alpha Blend would give exactly the source colour, so the row is filled directly.
        if (a == 255) {
            std::fill(row + s.x0, row + s.x1, solid);
        } else {
            for (int x = s.x0; x < s.x1; ++x) Blend(row[x], r, g, b, a);
        }
    }
}

void FrameBuffer::Outline(const Rect& r, const Color& color, float t) {
    if (r.width <= 0.f || r.height <= 0.f || t <= 0.f) return;
    // Capped at half the shorter side so opposite strips can't overlap: a 10 by 4 rectangle with t
    // = 3 uses 2, and the top and bottom strips cover it all.
    t = std::min({t, r.width / 2, r.height / 2});
    Fill({r.x, r.y, r.width, t}, color);
    Fill({r.x, r.yMax() - t, r.width, t}, color);
    // The side strips leave out the corners, which would otherwise be blended twice and show
    // darker or lighter with a translucent colour.
    Fill({r.x, r.y + t, t, r.height - 2 * t}, color);
    Fill({r.xMax() - t, r.y + t, t, r.height - 2 * t}, color);
}

void FrameBuffer::Line(Vector2 from, Vector2 to, const Color& color, float thickness) {
    const Vector2 d = to - from;
    const float length = d.magnitude();
    if (length <= 0.f || thickness <= 0.f) return;
    // The perpendicular, scaled to half the thickness, which is at least one pixel. From (0,0) to
    // (10,0) at thickness 4, n is (0,2), so the quad spans y from -2 to 2 and ends flat at both
    // points.
    const Vector2 n = Vector2{-d.y, d.x} * (std::max(thickness, 1.f) / 2 / length);
    const Vector2 quad[] = {from + n, to + n, to - n, from - n};
    FillConvex(quad, color);
}

// Corners may run in either direction, but the shape must be convex: each row is filled from its
// leftmost to its rightmost crossing, which would also fill any notch between them.
void FrameBuffer::FillConvex(std::span<const Vector2> corners, const Color& color) {
    const std::uint32_t a = Byte(color.a);
    if (corners.size() < 3 || a == 0) return;
    float lo = corners[0].y, hi = corners[0].y;
    for (const Vector2& c : corners) {
        lo = std::min(lo, c.y);
        hi = std::max(hi, c.y);
    }
    const int y0 = std::max(PixelFrom(lo), 0), y1 = std::min(PixelFrom(hi), height_);
    const std::uint32_t r = Byte(color.r), g = Byte(color.g), b = Byte(color.b);
    for (int y = y0; y < y1; ++y) {
        // The span of this row's pixel centre line inside the polygon.
        const float cy = static_cast<float>(y) + 0.5f;
        float left = INFINITY, right = -INFINITY;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vector2 p = corners[i], q = corners[(i + 1) % corners.size()];
            // Skips edges that don't cross the centre line. Horizontal ones always fail the test,
            // so the division below never has a zero divisor.
            if ((p.y > cy) == (q.y > cy)) continue;
            const float x = p.x + (cy - p.y) * (q.x - p.x) / (q.y - p.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        // With no crossing the bounds are still infinite and must not reach the conversion to int.
        if (left > right) continue;
        const int x0 = std::max(PixelFrom(left), 0), x1 = std::min(PixelFrom(right), width_);
        Color32* row = pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
        for (int x = x0; x < x1; ++x) Blend(row[x], r, g, b, a);
    }
}

// Works backwards from each screen pixel to the nearest texel, without filtering, so scaling up
// gives hard-edged blocks.
void FrameBuffer::Picture(const Texture2D& texture, const Rect& source, const Rect& dest, const Color& tint, bool flipX,
                          bool flipY) {
    const int tw = texture.width(), th = texture.height();
    if (tw == 0 || th == 0 || dest.width <= 0.f || dest.height <= 0.f || source.width <= 0.f || source.height <= 0.f)
        return;
    const Span s = Covered(dest);
    if (s.x0 >= s.x1 || s.y0 >= s.y1) return;
    const std::uint32_t tr = Byte(tint.r), tg = Byte(tint.g), tb = Byte(tint.b), ta = Byte(tint.a);
    if (ta == 0) return;
    const std::vector<Color32>& src = texture.GetPixels32();
    // The texture column of each screen column, worked out once.
    std::vector<int> columns(static_cast<std::size_t>(s.x1 - s.x0));
    for (int x = s.x0; x < s.x1; ++x) {
        // Sampled at the pixel centre. With dest.x = 0, width 4 and a source 2 wide from 0, x = 1
        // gives u = 0.375 and column 0; flipped, u = 0.625 and column 1.
        float u = (static_cast<float>(x) + 0.5f - dest.x) / dest.width;
        if (flipX) u = 1.f - u;
        columns[static_cast<std::size_t>(x - s.x0)] =
            std::clamp(static_cast<int>(std::floor(source.x + u * source.width)), 0, tw - 1);
    }
    for (int y = s.y0; y < s.y1; ++y) {
        float v = (static_cast<float>(y) + 0.5f - dest.y) / dest.height;
        if (flipY) v = 1.f - v;
        // The clamp repeats the texture's edge texels where `source` reaches outside it, and keeps
        // the row index valid.
        const int ty = std::clamp(static_cast<int>(std::floor(source.y + v * source.height)), 0, th - 1);
        const Color32* in = src.data() + static_cast<std::size_t>(ty) * static_cast<std::size_t>(tw);
        Color32* row = pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
        for (int x = s.x0; x < s.x1; ++x) {
            const Color32 p = in[columns[static_cast<std::size_t>(x - s.x0)]];
            // Texel and tint alpha multiply, so either can make the pixel transparent.
            const std::uint32_t a = Mul255(p.a, ta);
            if (a == 0) continue;
            Blend(row[x], Mul255(p.r, tr), Mul255(p.g, tg), Mul255(p.b, tb), a);
        }
    }
}

// Draws one colour through a mask of 8-bit coverage. The mask's first row lands on screen row
// `top` and later rows go downwards; a span too short for mw * mh draws nothing.
void FrameBuffer::Mask(std::span<const std::uint8_t> coverage, int mw, int mh, int left, int top, const Color& color) {
    const std::uint32_t ca = Byte(color.a);
    if (ca == 0 || mw <= 0 || mh <= 0 || coverage.size() < static_cast<std::size_t>(mw) * static_cast<std::size_t>(mh))
        return;
    const std::uint32_t r = Byte(color.r), g = Byte(color.g), b = Byte(color.b);
    for (int my = 0; my < mh; ++my) {
        const int y = top - my;
        if (y < 0 || y >= height_) continue;
        const std::uint8_t* in = coverage.data() + static_cast<std::size_t>(my) * static_cast<std::size_t>(mw);
        Color32* row = pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
        // Clips in mask columns: with left = -3 the first three are skipped, and a mask wholly off
        // either side leaves an empty range.
        const int x0 = std::max(0, -left), x1 = std::min(mw, width_ - left);
        for (int mx = x0; mx < x1; ++mx) {
            const std::uint32_t a = Mul255(in[mx], ca);
            if (a != 0) Blend(row[left + mx], r, g, b, a);
        }
    }
}

} // namespace engine
