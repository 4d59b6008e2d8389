/*
 * Paints strokes straight into the canvas pixels. Spray, PaintFlomaster and
 * PaintMultiplyOriginalPixels share one path: canPaint refuses a point off the picture or a grid
 * of another size, eachPixelUnder walks the block from blockOf and hands over the pixels near the
 * segment, and the painter's own lambda decides the new colour. The grids live in Painter and are
 * indexed (y, x); they have to be made for the picture before a stroke, and the marker's flags are
 * the one grid written here.
 */
#include "colouring/Drawing.h"

#include <algorithm>
#include <span>

#include "colouring/Mathfx.h"
#include "colouring/Painter.h"
#include "engine/gfx/Color32.h"
#include "engine/gfx/Texture2D.h"
#include "engine/math/Mathf.h"

using engine::Color;
using engine::Color32;
using engine::Texture2D;
using engine::Vector2;

// Read by Sample for each sprayed pixel, so a longer pattern costs Spray more work; the marker and
// the brush take no samples.
Samples Drawing::NumSamples = Samples::Samples4;

namespace {

constexpr Vector2 kNone[] = {{0.5f, 0.5f}};
constexpr Vector2 kSamples2[] = {{0.25f, 0.5f}, {0.75f, 0.5f}};
constexpr Vector2 kSamples4[] = {{0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.25f}, {0.5f, 0.75f}};
constexpr Vector2 kSamples8[] = {{0.25f, 0.5f},  {0.75f, 0.5f},  {0.5f, 0.25f},  {0.5f, 0.75f},
                                 {0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};
constexpr Vector2 kSamples16[] = {{0, 0},      {0.3f, 0},    {0.7f, 0},    {1, 0},       {0, 0.3f},    {0.3f, 0.3f},
                                  {0.7f, 0.3f}, {1, 0.3f},    {0, 0.7f},    {0.3f, 0.7f}, {0.7f, 0.7f}, {1, 0.7f},
                                  {0, 1},       {0.3f, 1},    {0.7f, 1},    {1, 1}};
// Twenty-five points, the longest table, which just fills the array in Drawing::Points; a longer
// one would overrun it in Sample.
constexpr Vector2 kSamples32[] = {{0, 0},       {1, 0},       {0, 1},       {1, 1},       {0.2f, 0.2f},
                                  {0.4f, 0.2f}, {0.6f, 0.2f}, {0.8f, 0.2f}, {0.2f, 0.4f}, {0.4f, 0.4f},
                                  {0.6f, 0.4f}, {0.8f, 0.4f}, {0.2f, 0.6f}, {0.4f, 0.6f}, {0.6f, 0.6f},
                                  {0.8f, 0.6f}, {0.2f, 0.8f}, {0.4f, 0.8f}, {0.6f, 0.8f}, {0.8f, 0.8f},
                                  {0.5f, 0},    {0.5f, 1},    {0, 0.5f},    {1, 0.5f},    {0.5f, 0.5f}};
// The last four: the centre plus a quarter turn of a disc, 15 degrees off the axes.
constexpr Vector2 kRotatedDisc[] = {{0, 0},
                                    {1, 0},
                                    {0, 1},
                                    {1, 1},
                                    {0.5f + 0.258f, 0.5f + 0.965f},
                                    {0.5f - 0.965f, 0.5f - 0.258f},
                                    {0.5f + 0.965f, 0.5f + 0.258f},
                                    {0.5f + 0.258f, 0.5f - 0.965f}};

std::span<const Vector2> offsets(Samples s) {
    switch (s) {
    case Samples::None: return kNone;
    case Samples::Samples2: return kSamples2;
    case Samples::Samples4: return kSamples4;
    case Samples::Samples8: return kSamples8;
    case Samples::Samples16: return kSamples16;
    case Samples::Samples32: return kSamples32;
    case Samples::RotatedDisc: return kRotatedDisc;
    }
    // Reached by a value outside the named ones, and keeps the sample count above zero, which
    // Spray divides by.
    return kSamples4;
}

// The pixels a segment may touch, [x0, x1) x [y0, y1).
struct Block {
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
};

// The corners are clamped to the picture before rounding, so the loops over the block stay inside
// the pixel data. A stamp at x 10.5 with radius 3 gives 7 and 13, columns 7 to 12.
Block blockOf(Vector2 from, Vector2 to, float rad, int w, int h) {
    using engine::Mathf::Clamp;
    using engine::Mathf::FloorToInt;
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    return {FloorToInt(Clamp(std::min(from.x, to.x) - rad, 0.f, fw)), FloorToInt(Clamp(std::max(from.x, to.x) + rad, 0.f, fw)),
            FloorToInt(Clamp(std::min(from.y, to.y) - rad, 0.f, fh)), FloorToInt(Clamp(std::max(from.y, to.y) + rad, 0.f, fh))};
}

bool inside(Vector2 p, const Texture2D& tex) {
    return p.x >= 0.f && p.y >= 0.f && p.x < static_cast<float>(tex.width()) && p.y < static_cast<float>(tex.height());
}

// Whether the painters may run: both points on the picture, and the canvas grid the
// painter reads made for a picture of this size.
template <class Grid>
bool canPaint(Vector2 from, Vector2 to, const Texture2D& tex, const Grid& grid) {
    // The grids are rows by columns, so height goes first. grayscales2 is tested for the marker
    // too, though the marker does not read it.
    return inside(from, tex) && inside(to, tex) && grid.Matches(tex.height(), tex.width()) &&
           Painter::grayscales2.Matches(tex.height(), tex.width());
}

// Calls paint(pixel, x, y) for each pixel of the block whose centre lies within rad + 1
// of the segment.
template <class Paint>
void eachPixelUnder(Vector2 from, Vector2 to, float rad, Texture2D& tex, Paint paint) {
    const Block b = blockOf(from, to, rad, tex.width(), tex.height());
    // A tiny radius can floor both ends to the same pixel: x 10.2 with radius 0.1 gives 10 and 10,
    // and nothing is painted.
    if (b.x1 <= b.x0 || b.y1 <= b.y0) return;
    const float reach = (rad + 1.f) * (rad + 1.f);
    const std::span<Color32> pixels = tex.GetRawTextureData();
    const std::size_t w = static_cast<std::size_t>(tex.width());
    for (int y = b.y0; y < b.y1; ++y) {
        Color32* row = pixels.data() + static_cast<std::size_t>(y) * w;
        for (int x = b.x0; x < b.x1; ++x) {
            const Vector2 c(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const Vector2 q = Mathfx::NearestPointStrict(from, to, c);
            if ((c - q).sqrMagnitude() <= reach) paint(row[x], x, y);
        }
    }
}

// Red, green and blue scaled by the gray value; alpha as it was.
Color32 shaded(const Color& c, float gray) { return Color32::FromColor({c.r * gray, c.g * gray, c.b * gray, c.a}); }

} // namespace

Drawing::Points Drawing::Sample(Vector2 p) {
    Points out;
    for (const Vector2& o : offsets(NumSamples)) out.points[out.count++] = p + o;
    return out;
}

// Blends at each sample point, then averages, which softens the rim. With four samples, two at f
// 0.5 and two at 0, the pixel moves a quarter of the way from its old colour to col before the
// gray value is applied.
Texture2D& Drawing::Spray(Vector2 pos, float rad, const Color& col, float hardness, Texture2D& tex) {
    if (!canPaint(pos, pos, tex, Painter::grayscales2)) return tex;
    eachPixelUnder(pos, pos, rad, tex, [&](Color32& pixel, int x, int y) {
        const Color P = pixel.ToColor();
        const Points samples = Sample(Vector2(static_cast<float>(x), static_cast<float>(y)));
        Color sum(0, 0, 0, 0);
        for (const Vector2& s : samples) {
            const float f = Mathfx::GaussFalloff((s - pos).magnitude(), rad) * hardness;
            const Color c = f > 0.f ? Color::Lerp(P, col, f) : P;
            sum = Color(sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a);
        }
        const float n = static_cast<float>(samples.size());
        pixel = shaded(Color(sum.r / n, sum.g / n, sum.b / n, sum.a / n), Painter::grayscales2(y, x));
    });
    Painter::changesMade = true;
    return tex;
}

// The multiplication would darken again wherever segments overlap: red 0.5 over 1 gives 0.5, and
// twice would give 0.25. The flag stops that, and as nothing here clears it, the caller has to
// reset the grid between strokes.
Texture2D& Drawing::PaintFlomaster(Vector2 from, Vector2 to, float rad, const Color& col, float /*hardness*/,
                                   Texture2D& tex) {
    if (!canPaint(from, to, tex, Painter::isrecentlyPainted)) return tex;
    eachPixelUnder(from, to, rad, tex, [&](Color32& pixel, int x, int y) {
        auto& painted = Painter::isrecentlyPainted(y, x);
        if (painted) return;
        const Color P = pixel.ToColor();
        pixel = Color32::FromColor({P.r * col.r, P.g * col.g, P.b * col.b, P.a * col.a});
        painted = true;
    });
    Painter::changesMade = true;
    return tex;
}

// Writes col times gray without reading the old pixel, so overlapping segments give the same
// result: red 0.8 on gray 0.5 is 0.4 however often it is painted. That is why no per-stroke flag
// is needed.
Texture2D& Drawing::PaintMultiplyOriginalPixels(Vector2 from, Vector2 to, float rad, const Color& col,
                                                float /*hardness*/, Texture2D& tex) {
    if (!canPaint(from, to, tex, Painter::paintableArea2)) return tex;
    eachPixelUnder(from, to, rad, tex, [&](Color32& pixel, int x, int y) {
        if (Painter::paintableArea2(y, x)) pixel = shaded(col, Painter::grayscales2(y, x));
    });
    Painter::changesMade = true;
    return tex;
}
