/*
 * Exercises the region fills on small pictures drawn as strings: the colour fill, the pattern fill
 * and the search that marks where a brush may paint. A test opens a picture, which prepares the
 * canvas together with the painter's static data, then seeds a fill at a pixel and compares the
 * outcome pixel by pixel. The first string of a picture is its top row while y counts up from the
 * bottom, so expected coordinates run opposite to the drawing. Painter's flags outlive a call, so
 * a test sets the ones it judges just before the fill.
 */
#include <gtest/gtest.h>

#include "CanvasFixture.h"
#include "colouring/Drawing.h"
#include "colouring/TextureExtension.h"

using engine::Color;
using engine::Color32;
using engine::Log;

namespace {

class RegionFillTest : public CanvasTest {};

// Bounds are inclusive: 4 by 4, so 16 pixels. The outline is the ring from 1 to 6 around them, 36
// - 16 = 20 pixels, which leaves 28 of the 64 for the sheet outside.
bool InsideSquare(int x, int y) { return x >= 2 && x <= 5 && y >= 2 && y <= 5; }

TEST_F(RegionFillTest, BucketInsideAnOutlineShadesExactlyTheInside) {
    engine::Texture2D& canvas = Open(kSquare);
    // Plain auto copies the pixels, so the later fill cannot change what it is compared with.
    const auto before = Canvas();
    // Raised by hand because the test calls the fill directly; the fill has to lower it again when
    // it ends.
    Painter::doingFloodFill = true;
    TextureExtension::FloodFillAreaNew(canvas, 4, 4, Color(1.f, 0.6f, 0.2f, 1.f));

    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            if (!InsideSquare(x, y)) {
                EXPECT_EQ(Pixel(x, y), before[static_cast<std::size_t>(y * 8 + x)]) << x << "," << y;
            } else if (x == 3 && y == 3) {
                // Gray 235/255 shades red, green and blue; the pixel stays opaque.
                EXPECT_EQ(Pixel(x, y), Color32(235, 141, 47, 255));
            } else {
                EXPECT_EQ(Pixel(x, y), Color32(255, 153, 51, 255)) << x << "," << y;
            }
        }
    EXPECT_TRUE(Painter::changesMade);
    EXPECT_FALSE(Painter::doingFloodFill);
    EXPECT_FALSE(canvas.hasUnappliedChanges()) << "a fill uploads the canvas itself";
}

// The flag must drop even when the seed lies on a line and there is nothing to fill, or the
// painter would go on believing a fill is running.
TEST_F(RegionFillTest, ASeedOnTheOutlineChangesNothing) {
    engine::Texture2D& canvas = Open(kSquare);
    const auto before = Canvas();
    Painter::doingFloodFill = true;
    TextureExtension::FloodFillAreaNew(canvas, 1, 1, Color::red());
    EXPECT_EQ(Canvas(), before);
    EXPECT_FALSE(Painter::doingFloodFill);
}

TEST_F(RegionFillTest, RefillingWithTheSameColourChangesNoByteButCountsAsAChange) {
    engine::Texture2D& canvas = Open(kSquare);
    TextureExtension::FloodFillAreaNew(canvas, 4, 4, Color::blue());
    const auto filled = Canvas();
    // The first fill has already raised the flag, so it is lowered here to show that the second
    // one raises it by itself, although it writes the bytes that are already there.
    Painter::changesMade = false;
    TextureExtension::FloodFillAreaNew(canvas, 2, 5, Color::blue());
    EXPECT_EQ(Canvas(), filled);
    EXPECT_TRUE(Painter::changesMade);
}

// The region comes from the prepared line picture and not from the colours now on the canvas.
// Marker and spray leave mixed colours inside the square, and a search that compared canvas
// colours would stop at them.
TEST_F(RegionFillTest, AnotherColourRecoloursTheRegionWholeStrokesIncluded) {
    engine::Texture2D& canvas = Open(kSquare);
    TextureExtension::FloodFillAreaNew(canvas, 4, 4, Color::blue());
    Painter::isrecentlyPainted = CanvasGrid<bool>(8, 8);
    Drawing::PaintFlomaster({3.5f, 4.5f}, {5.5f, 4.5f}, 0.f, Color(0.5f, 0.5f, 0.5f, 1.f), 0.f, canvas);
    Drawing::Spray({2.5f, 2.5f}, 3.f, Color::red(), 0.5f, canvas);

    TextureExtension::FloodFillAreaNew(canvas, 5, 5, Color::green());
    // Shading is applied to the new colour from the prepared gray, not to what was painted before:
    // at (3, 3) full green becomes 235, elsewhere it stays 255.
    for (int y = 2; y <= 5; ++y)
        for (int x = 2; x <= 5; ++x)
            EXPECT_EQ(Pixel(x, y), (x == 3 && y == 3) ? Color32(0, 235, 0, 255) : Color32(0, 255, 0, 255)) << x << "," << y;
}

TEST_F(RegionFillTest, TheEraserGivesBackThePreparedShading) {
    engine::Texture2D& canvas = Open({
        "..#.",
        ".o#.",
        "-.#.",
        "..#.",
    });
    const auto prepared = Canvas();
    TextureExtension::FloodFillAreaNew(canvas, 0, 0, Color(0.3f, 0.6f, 0.9f, 1.f));
    // Proves that the first fill changed something; without it the comparison after the white fill
    // could pass with two fills that did nothing.
    ASSERT_NE(Canvas(), prepared);
    // White is the eraser: a fill multiplies the colour by the prepared gray, and white times gray
    // is the gray itself. At (0, 1) that gives 255 * 0.4 = 102 in the three channels.
    TextureExtension::FloodFillAreaNew(canvas, 0, 0, Color::white());
    EXPECT_EQ(Canvas(), prepared);
    EXPECT_EQ(Pixel(0, 1), Color32(102, 102, 102, 255)) << "the mid gray banded to 0.4";
}

// The search may step sideways and up or down but not diagonally. Pixels (3, 4) and (4, 3) touch
// at a corner between the line pixels (3, 3) and (4, 4), and a diagonal step there would leak red
// into the lower right half.
TEST_F(RegionFillTest, AOnePixelDiagonalKeepsTwoRegionsApart) {
    engine::Texture2D& canvas = Open({
        ".......#",
        "......#.",
        ".....#..",
        "....#...",
        "...#....",
        "..#.....",
        ".#......",
        "#.......",
    });
    TextureExtension::FloodFillAreaNew(canvas, 0, 7, Color::red());  // top left
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const Color32 expected = x < y ? Color32(255, 0, 0, 255) : x == y ? Color32(0, 0, 0, 255) : Color32(255, 255, 255, 255);
            EXPECT_EQ(Pixel(x, y), expected) << x << "," << y;
        }
}

// In the flat pixel array (7, 0) has index 7 and (0, 1) has index 8. A search that steps by index
// without checking the column would leave the right edge and come out in the left region.
TEST_F(RegionFillTest, ARegionAtTheEdgeStopsThereAndDoesNotWrapToTheNextRow) {
    engine::Texture2D& canvas = Open({
        "...#....",
        "...#....",
        "...#....",
        "...#....",
        "...#....",
        "...#....",
        "...#....",
        "...#....",
    });
    TextureExtension::FloodFillAreaNew(canvas, 7, 0, Color::red());
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const Color32 expected = x > 3 ? Color32(255, 0, 0, 255) : x == 3 ? Color32(0, 0, 0, 255) : Color32(255, 255, 255, 255);
            EXPECT_EQ(Pixel(x, y), expected) << x << "," << y;
        }
}

// The limit is inclusive: a gray of 0.2 lets the fill through and 0.1999 stops it. Pixel (2, 2)
// alone decides whether the two sides of the wall are joined, so the far corner (4, 4) turns blue
// just when that pixel counts as paper.
TEST_F(RegionFillTest, GrayPointTwoIsPaperAndBelowIsLine) {
    struct Case {
        float gray;
        bool passes;
    };
    for (const Case c : {Case{0.2f, true}, Case{0.19f, false}, Case{0.1999f, false}, Case{1.f, true}}) {
        // Opened again for each case, so that neither the blue nor the gray of the case before
        // carries over.
        engine::Texture2D& canvas = Open(kWall);
        // Written after opening, because opening prepares this plane; the index is y * width + x
        // on a canvas 5 wide.
        Painter::grayscales[2 * 5 + 2] = c.gray;  // the gap in the wall at (2, 2)
        TextureExtension::FloodFillAreaNew(canvas, 0, 0, Color::blue());
        EXPECT_EQ(Pixel(4, 4) == Color32(0, 0, 255, 255), c.passes) << c.gray;
    }
}

TEST_F(RegionFillTest, APatternTilesTheRegionWithoutShading) {
    engine::Texture2D& canvas = Open({
        "#.....",
        ".o....",
        "......",
        "......",
        "......",
        "......",
    });
    // Sides of 4 and 3 differ from each other, and the 6 by 6 canvas is no multiple of 4, so
    // swapped axes or a wrong row length show up. The twelve colours are all distinct, which pins
    // each pixel to one place in the pattern.
    engine::Texture2D pattern(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            pattern.SetPixel(x, y, Color32(static_cast<std::uint8_t>(40 * x), static_cast<std::uint8_t>(80 * y), 7, 255).ToColor());
    Painter::doingFloodFill = true;
    TextureExtension::FloodFillWithTexture(canvas, 3, 3, pattern);

    EXPECT_EQ(Pixel(0, 5), Color32(0, 0, 0, 255)) << "the line stays";
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            if (!(x == 0 && y == 5)) {
                // Tiling starts at the canvas corner, not at the seed (3, 3): pixel (5, 4) takes
                // pattern pixel (1, 1), which is (40, 80, 7). The gray spot at (1, 4) takes the
                // same colour unshaded.
                EXPECT_EQ(Pixel(x, y), pattern.GetPixels32()[static_cast<std::size_t>((y % 3) * 4 + x % 4)]) << x << "," << y;
            }
    EXPECT_TRUE(Painter::changesMade);
    EXPECT_FALSE(Painter::doingFloodFill);
    EXPECT_FALSE(canvas.hasUnappliedChanges());
}

TEST_F(RegionFillTest, TheBrushRegionIsTheSameRegion) {
    engine::Texture2D& canvas = Open(kSquare);
    const auto before = Canvas();
    // The same search as the fill's, but the result goes into a mask with one entry per pixel and
    // the canvas keeps its colours.
    TextureExtension::GetDrawableArea(canvas, 3, 2);
    ASSERT_EQ(Painter::paintableArea.size(), 64u);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(Painter::paintableArea[static_cast<std::size_t>(y * 8 + x)], InsideSquare(x, y)) << x << "," << y;
    EXPECT_EQ(Canvas(), before);

    TextureExtension::GetDrawableArea(canvas, 0, 0);  // outside the square: the rest of the sheet
    EXPECT_TRUE(Painter::paintableArea[0]);
    EXPECT_TRUE(Painter::paintableArea[7 * 8 + 7]);
}

TEST_F(RegionFillTest, AWindingRegionFillsWholeFromAnySeed) {
    // A U: two arms joined at the bottom.
    const std::vector<std::string> u = {
        "#######",
        "#.###.#",
        "#.###.#",
        "#.###.#",
        "#.....#",
        "#######",
        "#######",
    };
    // The bottom bar lies at y = 2 and the arms reach up to y = 5. From the seed (5, 5) the search
    // has to go down, left and then up again to reach (1, 5), so one downward sweep is not enough.
    const auto inU = [](int x, int y) { return y >= 2 && y <= 5 && (x == 1 || x == 5 || (y == 2 && x >= 1 && x <= 5)); };
    for (const auto& [sx, sy] : std::vector<std::pair<int, int>>{{5, 5}, {1, 5}, {5, 2}, {1, 2}, {3, 2}}) {
        engine::Texture2D& canvas = Open(u);
        TextureExtension::FloodFillAreaNew(canvas, sx, sy, Color::red());
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 7; ++x)
                EXPECT_EQ(Pixel(x, y), inU(x, y) ? Color32(255, 0, 0, 255) : Color32(0, 0, 0, 255))
                    << "seed " << sx << "," << sy << " pixel " << x << "," << y;
    }
}

// Guards state that a search may keep from one run to the next. If visited marks repeated after
// 256 searches, the marks left by an old search of the sheet or the square would pass for new ones
// and pixels would go missing from the count.
TEST_F(RegionFillTest, HundredsOfSearchesInARowEachFindTheWholeRegion) {
    engine::Texture2D& canvas = Open(kSquare);
    // The sheet around the square is searched once every 256 searches, the square in between.
    for (int i = 0; i < 600; ++i) {
        const bool sheet = i % 256 == 0;
        // Emptied by hand so that the count below comes from this search alone.
        Painter::paintableArea.assign(64, false);
        TextureExtension::GetDrawableArea(canvas, sheet ? 0 : 4, sheet ? 0 : 4);
        ASSERT_EQ(std::count(Painter::paintableArea.begin(), Painter::paintableArea.end(), true), sheet ? 28 : 16) << i;
    }
    engine::Texture2D bigger = *Picture(std::vector<std::string>(9, "........."));
    Open(bigger);
    // After hundreds of searches on 64 pixels the canvas has 81, so anything sized for the old one
    // must grow. The seed is the far corner and the check is made at the opposite one.
    TextureExtension::FloodFillAreaNew(*Painter::baseTex, 8, 8, Color::red());
    EXPECT_EQ(Pixel(0, 0), Color32(255, 0, 0, 255)) << "a canvas of another size";
}

TEST_F(RegionFillTest, SeedsOutsideThePictureChangeNothingAndEndTheFill) {
    engine::Texture2D& canvas = Open(kSquare);
    engine::Texture2D pattern(2, 2);
    const auto before = Canvas();
    // One step beyond each side: -1, and 8 where the last index is 7.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{-1, 3}, {8, 3}, {3, -1}, {3, 8}}) {
        Painter::doingFloodFill = true;
        TextureExtension::FloodFillAreaNew(canvas, x, y, Color::red());
        EXPECT_FALSE(Painter::doingFloodFill);
        Painter::doingFloodFill = true;
        TextureExtension::FloodFillWithTexture(canvas, x, y, pattern);
        EXPECT_FALSE(Painter::doingFloodFill);
        TextureExtension::GetDrawableArea(canvas, x, y);
    }
    EXPECT_EQ(Canvas(), before);
    EXPECT_FALSE(Painter::changesMade);
    EXPECT_EQ(std::count(Painter::paintableArea.begin(), Painter::paintableArea.end(), true), 0);
    // Four seeds times three calls, so the brush search logs the refusal just as the two fills do.
    EXPECT_EQ(Log::Count("fill outside the picture: picture "), 12u);
}

TEST_F(RegionFillTest, FillsOnACanvasNotPreparedOrWithoutAPatternAreRefused) {
    engine::Texture2D& canvas = Open(kSquare);
    const auto before = Canvas();
    // A texture that was not opened has no prepared lines to search, so the fill refuses it and
    // its 16 pixels keep their default value.
    engine::Texture2D other(4, 4);
    other.SetName("other");
    TextureExtension::FloodFillAreaNew(other, 1, 1, Color::red());
    EXPECT_TRUE(Log::Contains("fill on a canvas not prepared: other"));
    EXPECT_EQ(other.GetPixels32(), std::vector<Color32>(16));

    Painter::doingFloodFill = true;
    // A default texture has no pixels to tile with; the refusal still has to end the running fill.
    TextureExtension::FloodFillWithTexture(canvas, 4, 4, engine::Texture2D());
    EXPECT_TRUE(Log::Contains("pattern fill without a pattern: picture"));
    EXPECT_FALSE(Painter::doingFloodFill);
    EXPECT_EQ(Canvas(), before);
    EXPECT_FALSE(Painter::changesMade);
}

} // namespace
