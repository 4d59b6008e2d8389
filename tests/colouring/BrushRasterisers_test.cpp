/*
 * Checks the painting tools pixel by pixel on small pictures, starting with the pieces they rest
 * on: sample points within a pixel, the falloff curve and the nearest point of a segment. Spray,
 * marker and brush then draw on the shared canvas in Painter, and the tests read its pixels back.
 * The marker needs a grid of pixels already painted in the stroke, and the brush needs a mask of
 * the region it started in. Both grids are static, must match the canvas in size and have to be
 * set before the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CanvasFixture.h"
#include "colouring/Drawing.h"
#include "colouring/Mathfx.h"
#include "colouring/TextureExtension.h"

using engine::Color;
using engine::Color32;
using engine::Vector2;

namespace {

class BrushTest : public CanvasTest {
protected:
    // A white square of w by w pixels, opened like a real picture so that the gray grid and the
    // prepared pixels exist too.
    engine::Texture2D& OpenBlank(int w) { return Open(std::vector<std::string>(static_cast<std::size_t>(w), std::string(static_cast<std::size_t>(w), '.'))); }
    static constexpr Color32 kWhite{255, 255, 255, 255};
};

TEST(SampleTest, EachPatternGivesItsPointsOfThePixel) {
    struct Row {
        Samples samples;
        std::vector<Vector2> offsets;
    };
    // Offsets are measured from the pixel's lower corner. A pattern's name is not always its
    // count: Samples32 gives 25 points, made of 4 corners, a 4 by 4 grid, 4 edge middles and the
    // centre. RotatedDisc gives 8, four of them outside the pixel.
    const std::vector<Row> table = {
        {Samples::None, {{0.5f, 0.5f}}},
        {Samples::Samples2, {{0.25f, 0.5f}, {0.75f, 0.5f}}},
        {Samples::Samples4, {{0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.25f}, {0.5f, 0.75f}}},
        {Samples::Samples8,
         {{0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.25f}, {0.5f, 0.75f}, {0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}}},
        {Samples::Samples16, {{0, 0}, {0.3f, 0}, {0.7f, 0}, {1, 0}, {0, 0.3f}, {0.3f, 0.3f}, {0.7f, 0.3f}, {1, 0.3f},
                              {0, 0.7f}, {0.3f, 0.7f}, {0.7f, 0.7f}, {1, 0.7f}, {0, 1}, {0.3f, 1}, {0.7f, 1}, {1, 1}}},
        {Samples::Samples32, {{0, 0},       {1, 0},       {0, 1},       {1, 1},       {0.2f, 0.2f}, {0.4f, 0.2f}, {0.6f, 0.2f},
                              {0.8f, 0.2f}, {0.2f, 0.4f}, {0.4f, 0.4f}, {0.6f, 0.4f}, {0.8f, 0.4f}, {0.2f, 0.6f}, {0.4f, 0.6f},
                              {0.6f, 0.6f}, {0.8f, 0.6f}, {0.2f, 0.8f}, {0.4f, 0.8f}, {0.6f, 0.8f}, {0.8f, 0.8f}, {0.5f, 0},
                              {0.5f, 1},    {0, 0.5f},    {1, 0.5f},    {0.5f, 0.5f}}},
        {Samples::RotatedDisc, {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0.758f, 1.465f}, {-0.465f, 0.242f}, {1.465f, 0.758f}, {0.758f, -0.465f}}},
    };
    // The pattern is a static setting shared by the painters, so it is put back after the table
    // has gone through its values.
    const Samples before = Drawing::NumSamples;
    for (const Row& row : table) {
        Drawing::NumSamples = row.samples;
        // Unequal coordinates make a swap of x and y show up in the results.
        const Drawing::Points points = Drawing::Sample({2, 3});
        ASSERT_EQ(points.size(), row.offsets.size()) << static_cast<int>(row.samples);
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_NEAR(points[i].x, 2 + row.offsets[i].x, 1e-5) << static_cast<int>(row.samples) << " #" << i;
            EXPECT_NEAR(points[i].y, 3 + row.offsets[i].y, 1e-5) << static_cast<int>(row.samples) << " #" << i;
        }
    }
    Drawing::NumSamples = before;
}

// The spray tests depend on these values. With a strength of 0.5, 0.9428 at the centre becomes the
// 47 % blend expected there, and 0.3331 at half the radius becomes 17 %.
TEST(MathfxTest, GaussFalloffAtTheCentreHalfAndFullRadius) {
    EXPECT_NEAR(Mathfx::GaussFalloff(0, 100), 0.9428f, 1e-4);
    EXPECT_NEAR(Mathfx::GaussFalloff(50, 100), 0.3331f, 1e-4);
    EXPECT_NEAR(Mathfx::GaussFalloff(100, 100), 0.00262f, 1e-5);
}

TEST(MathfxTest, NearestPointOfASegment) {
    struct Case {
        Vector2 start, end, point, nearest;
    };
    // The point is projected on the segment and the result kept between its ends. In the last case
    // the dot product is 16 and the squared length 32, so the nearest point lies half way along,
    // at (2, 2).
    for (const Case& c : {
             Case{{3, 4}, {3, 4}, {10, 10}, {3, 4}},   // no length: the start
             Case{{0, 0}, {10, 0}, {15, 5}, {10, 0}},  // past the end: clamped to it
             Case{{0, 0}, {10, 0}, {-3, 2}, {0, 0}},   // before the start
             Case{{0, 0}, {10, 0}, {4, 3}, {4, 0}},
             Case{{0, 0}, {4, 4}, {4, 0}, {2, 2}},
         }) {
        const Vector2 q = Mathfx::NearestPointStrict(c.start, c.end, c.point);
        EXPECT_NEAR(q.x, c.nearest.x, 1e-5);
        EXPECT_NEAR(q.y, c.nearest.y, 1e-5);
    }
    // A vector without length comes back as zero, not as the result of a division by zero.
    EXPECT_EQ(Mathfx::Normalize({0, 0}), Vector2(0, 0));
    EXPECT_NEAR(Mathfx::Normalize({3, 4}).y, 0.8f, 1e-6);
}

TEST_F(BrushTest, ASprayStampBlendsTowardTheColourWithASoftEdge) {
    engine::Texture2D& canvas = OpenBlank(256);
    // One sample at the pixel's centre keeps the distances whole: pixel (100, 100) is at distance
    // 0 and pixel (150, 100) at 50.
    Drawing::NumSamples = Samples::None;
    Drawing::Spray({100.5f, 100.5f}, 100, Color::black(), 0.5f, canvas);
    // The blend is 0.5 × 0.9428 = 0.4714, and 255 × (1 − 0.4714) is about 134.8, stored as 135.
    EXPECT_EQ(Pixel(100, 100), Color32(135, 135, 135, 255)) << "about 47 % of the way at the centre";
    EXPECT_EQ(Pixel(150, 100), Color32(213, 213, 213, 255)) << "about 17 % at half the radius";
    // Even at the full radius the blend would take off just 0.5 × 0.00262 × 255, about 0.3 of a
    // step, which rounds back to white.
    EXPECT_EQ(Pixel(199, 100), kWhite) << "next to nothing at the radius";
    EXPECT_EQ(Pixel(202, 100), kWhite);
    EXPECT_TRUE(Painter::changesMade);
    EXPECT_TRUE(canvas.hasUnappliedChanges()) << "the caller uploads";

    Drawing::Spray({100.5f, 100.5f}, 100, Color::black(), 0.5f, canvas);
    // The second stamp starts from the stored 135, not from the original white: 135 × 0.5286 is
    // about 71.
    EXPECT_EQ(Pixel(100, 100), Color32(71, 71, 71, 255)) << "a second stamp builds up";
}

TEST_F(BrushTest, TheSprayKeepsTheLinesBlackAndOpaque) {
    engine::Texture2D& canvas = Open(kSquare);
    // The stamp is centred on the left outline, at x = 1. The line itself must not turn red, but
    // the white pixel beside it must: its red stays high while its green falls.
    Drawing::Spray({1.5f, 4.5f}, 3, Color::red(), 0.5f, canvas);
    EXPECT_EQ(Pixel(1, 4), Color32(0, 0, 0, 255));
    EXPECT_EQ(Pixel(1, 1), Color32(0, 0, 0, 255));
    EXPECT_EQ(Pixel(2, 4).a, 255);
    EXPECT_GT(Pixel(2, 4).r, Pixel(2, 4).g);
}

TEST_F(BrushTest, AMarkerStrokeMultipliesOnceAndASecondStrokeDarkens) {
    engine::Texture2D& canvas = OpenBlank(16);
    const Color gray(0.5f, 0.5f, 0.5f, 1.f);
    // The grid marks the pixels this stroke has already coloured. It lasts across calls, so
    // overlapping segments of one stroke do not darken a pixel twice.
    Painter::isrecentlyPainted = CanvasGrid<bool>(16, 16);
    // All three calls pass over pixel (7, 8), the last as a segment without length. It is still
    // multiplied once: 255 × 0.5 is stored as 128.
    Drawing::PaintFlomaster({4.5f, 8.5f}, {10.5f, 8.5f}, 1, gray, 0, canvas);
    Drawing::PaintFlomaster({10.5f, 8.5f}, {4.5f, 8.5f}, 1, gray, 0, canvas);
    Drawing::PaintFlomaster({7.5f, 8.5f}, {7.5f, 8.5f}, 1, gray, 0, canvas);
    EXPECT_EQ(Pixel(7, 8), Color32(128, 128, 128, 255));

    // A blank grid is what starts a new stroke. The pixel may now be multiplied again, from 128 to
    // 64.
    Painter::isrecentlyPainted = CanvasGrid<bool>(16, 16);  // a new stroke
    Drawing::PaintFlomaster({7.5f, 8.5f}, {7.5f, 8.5f}, 1, gray, 0, canvas);
    EXPECT_EQ(Pixel(7, 8), Color32(64, 64, 64, 255));
    EXPECT_EQ(Pixel(7, 12), kWhite);
}

TEST_F(BrushTest, TheBrushPaintsOnlyTheRegionItStartedIn) {
    engine::Texture2D& canvas = Open(kSquare);
    const auto before = Canvas();
    // The mask is built in three steps: clear the flat list, mark the region around the starting
    // pixel, then turn the list into the grid of rows that the brush reads. Without the clearing,
    // a region from an earlier stroke could stay paintable.
    Painter::paintableArea.assign(64, false);
    TextureExtension::GetDrawableArea(canvas, 4, 4);
    Painter::paintableArea2 = Painter::toRectangular(Painter::paintableArea, 8);
    // The stroke runs through the right wall at x = 6 and ends outside the square. Its radius of 3
    // also covers the far inner corner (2, 2), whose centre is about 2.83 from the start.
    Drawing::PaintMultiplyOriginalPixels({4.5f, 4.5f}, {7.5f, 4.5f}, 3, Color(0.f, 0.6f, 1.f, 1.f), 0, canvas);

    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool inside = x >= 2 && x <= 5 && y >= 2 && y <= 5;
            // The colour multiplies the prepared pixel. White gives (0, 153, 255), and the light
            // gray 235 at (3, 3) gives 235 × 0.6 = 141 and 235 × 1 = 235. Pixels outside the
            // square keep their old value.
            const Color32 expected = !inside ? before[static_cast<std::size_t>(y * 8 + x)]
                                     : (x == 3 && y == 3) ? Color32(0, 141, 235, 255)
                                                          : Color32(0, 153, 255, 255);
            EXPECT_EQ(Pixel(x, y), expected) << x << "," << y;
        }
}

TEST_F(BrushTest, ABrushStrokeStartingOnALinePaintsNothing) {
    engine::Texture2D& canvas = Open(kSquare);
    const auto before = Canvas();
    Painter::paintableArea.assign(64, false);
    // Pixel (1, 3) belongs to the left outline, so there is no region to paint. The stroke then
    // leads into the white inside, which has to stay untouched.
    TextureExtension::GetDrawableArea(canvas, 1, 3);
    Painter::paintableArea2 = Painter::toRectangular(Painter::paintableArea, 8);
    Drawing::PaintMultiplyOriginalPixels({1.5f, 3.5f}, {4.5f, 3.5f}, 3, Color::red(), 0, canvas);
    EXPECT_EQ(Canvas(), before);
}

TEST_F(BrushTest, StrokesAtTheEdgeWriteOnlyInsideThePicture) {
    struct Case {
        Vector2 at;
        std::size_t pixels;  // the disc cut to the block around the point
    };
    // The two opposite corners give different counts, 9 and 15, so the block does not cut the disc
    // evenly on both sides. A change to its bounds shows up here.
    for (const Case& c : {Case{{0.5f, 0.5f}, 9}, Case{{7.5f, 7.5f}, 15}, Case{{0.f, 7.9f}, 11}}) {
        engine::Texture2D& canvas = OpenBlank(8);
        const auto before = Canvas();
        // Canvas and grid are both renewed for each point. Marks left by the case before would
        // keep pixels from being painted and lower the count.
        Painter::isrecentlyPainted = CanvasGrid<bool>(8, 8);
        Drawing::PaintFlomaster(c.at, c.at, 3, Color::black(), 0, canvas);
        EXPECT_EQ(Changed(before, Canvas()).size(), c.pixels) << c.at.x << "," << c.at.y;
    }
}

TEST_F(BrushTest, APointOffThePictureOrAGridOfAnotherSizePaintsNothing) {
    engine::Texture2D& canvas = OpenBlank(8);
    const auto before = Canvas();
    Painter::isrecentlyPainted = CanvasGrid<bool>(8, 8);
    Painter::paintableArea2 = CanvasGrid<bool>(8, 8);
    // The valid range is from 0 up to but not including 8, so 8 is already off the picture. The
    // marker gets the bad point as its end and the brush gets it as its start.
    for (const Vector2 p : {Vector2(-0.5f, 3), Vector2(8, 3), Vector2(3, 8), Vector2(3, -2)}) {
        Drawing::Spray(p, 3, Color::black(), 0.5f, canvas);
        Drawing::PaintFlomaster({3, 3}, p, 3, Color::black(), 0, canvas);
        Drawing::PaintMultiplyOriginalPixels(p, {3, 3}, 3, Color::black(), 0, canvas);
    }
    // The grid now covers a quarter of the canvas. The marker has to refuse it, since looking up a
    // canvas pixel there could go past the grid's end.
    Painter::isrecentlyPainted = CanvasGrid<bool>(4, 4);
    Drawing::PaintFlomaster({3, 3}, {3, 3}, 3, Color::black(), 0, canvas);
    EXPECT_EQ(Canvas(), before);
    EXPECT_FALSE(Painter::changesMade);
}

TEST_F(BrushTest, EveryPainterAndFillLeavesTheCanvasOpaque) {
    // A black wall with gray on both sides splits the picture, and light gray spots lie in each
    // half, so the tools meet shades between black and white as well as the two extremes.
    engine::Texture2D& canvas = Open({
        "..-#-...",
        "..-#-.o.",
        "..-#-...",
        "..-#-...",
        "..-#-...",
        ".o-#-...",
        "..-#-...",
        "..-#-...",
    });
    const Color colour(0.9f, 0.3f, 0.1f, 1.f);
    TextureExtension::FloodFillAreaNew(canvas, 0, 0, colour);
    TextureExtension::FloodFillAreaNew(canvas, 7, 0, Color::white());
    Drawing::Spray({3.5f, 3.5f}, 4, colour, 0.5f, canvas);
    Painter::isrecentlyPainted = CanvasGrid<bool>(8, 8);
    Drawing::PaintFlomaster({0.5f, 6.5f}, {7.5f, 6.5f}, 1, colour, 0, canvas);
    Painter::paintableArea.assign(64, false);
    // Only the right half is marked, though the brush stroke below crosses the wall to the left.
    TextureExtension::GetDrawableArea(canvas, 6, 2);
    Painter::paintableArea2 = Painter::toRectangular(Painter::paintableArea, 8);
    Drawing::PaintMultiplyOriginalPixels({6.5f, 2.5f}, {1.5f, 2.5f}, 2, colour, 0, canvas);
    for (const Color32& p : Canvas()) EXPECT_EQ(p.a, 255);
    EXPECT_EQ(Pixel(3, 3), Color32(0, 0, 0, 255)) << "the spray over a line";
}

} // namespace
