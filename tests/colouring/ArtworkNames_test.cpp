/*
 * Checks three pure helpers of the colouring part against tables of inputs and expected results.
 * Names of stored edits are built from a picture number and an edit number and parsed back, the
 * aspect ratio picks one of three layouts, and a tile count gives the size and position of a grid.
 * No engine fixture is needed, as each case depends only on its arguments.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "colouring/ArtworkName.h"
#include "colouring/AspectLayout.h"
#include "colouring/GalleryGrid.h"

namespace {

using Parsed = ArtworkName::Parsed;

// A name must match in full: no sign, space, leading zero, other letter case or trailing text. A
// lone 0 is allowed, and an edit number may have nine digits but not ten.
TEST(ArtworkNames, OnlyExactNamesOfStoredEditsParse) {
    struct Case {
        const char* file;
        std::optional<Parsed> parsed;
    };
    const Case cases[] = {
        {"3coloringPictureedit12.png", Parsed{3, 12}},
        {"12coloringPictureedit0.png", Parsed{12, 0}},
        {"0coloringPictureedit999999999.png", Parsed{0, 999999999}},
        {"3coloringPictureedit12.png.bak", std::nullopt},
        {"03coloringPictureedit12.png", std::nullopt},
        {"3coloringPictureedit012.png", std::nullopt},
        {"+3coloringPictureedit12.png", std::nullopt},
        {"-3coloringPictureedit12.png", std::nullopt},
        {"3coloringPictureedit1234567890.png", std::nullopt},
        {"3coloringPictureedit.png", std::nullopt},
        {"coloringPictureedit12.png", std::nullopt},
        {"3coloringpictureedit12.png", std::nullopt},
        {"3coloringPictureedit12.PNG", std::nullopt},
        {"3 coloringPictureedit12.png", std::nullopt},
        {"3coloringPictureedit1coloringPictureedit2.png", std::nullopt},
        {"save.bin", std::nullopt},
        {"prefs.db", std::nullopt},
        {".png", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ArtworkName::ParseFile(c.file), c.parsed) << c.file;
    EXPECT_EQ(ArtworkName::FileOf(3, 12), "3coloringPictureedit12.png");
    // Of and Parse work on the name without ".png", FileOf and ParseFile with it. The extra
    // parentheses keep the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ(ArtworkName::Parse(ArtworkName::Of(7, 0)), (Parsed{7, 0}));
}

// The picture number is compared as a whole, so picture 1 does not claim the edits of picture 11,
// nor the other way round.
TEST(ArtworkNames, AnEditBelongsToThePictureItsNameBeginsWith) {
    EXPECT_TRUE(ArtworkName::IsEditOf("1coloringPictureedit4", 1));
    EXPECT_FALSE(ArtworkName::IsEditOf("11coloringPictureedit4", 1));
    EXPECT_FALSE(ArtworkName::IsEditOf("1coloringPictureedit4", 11));
}

TEST(ColouringLayout, AspectBandsAndTheNearestBandOutsideThem) {
    struct Case {
        float aspect;
        float offset;  // quadYOffset tells the bands apart
        float scale;
        engine::Vector2 anchor, size;
    };
    const engine::Vector2 a1{3, -300}, s1{588, 38}, a2{1, -340}, s2{670, 38}, a3{2, -320}, s3{640, 38};
    const Case cases[] = {
        {0.75f, -0.4f, 7.1f, a1, s1},    {0.5625f, -0.35f, 7.2f, a2, s2}, {0.625f, -0.3f, 7.1f, a3, s3},
        {0.73f, -0.4f, 7.1f, a1, s1},    {0.77f, -0.4f, 7.1f, a1, s1},    {1.f, -0.4f, 7.1f, a1, s1},
        {0.55f, -0.35f, 7.2f, a2, s2},   {0.4f, -0.35f, 7.2f, a2, s2},    {0.6f, -0.3f, 7.1f, a3, s3},
        {0.58f, -0.35f, 7.2f, a2, s2},   {0.7f, -0.4f, 7.1f, a1, s1},     {0.66f, -0.3f, 7.1f, a3, s3},
    };
    for (const Case& c : cases) {
        const AspectLayout l = AspectLayout::For(c.aspect);
        // Floats are compared exactly, so a layout must hold these constants themselves and not a
        // blend of two bands.
        EXPECT_EQ(l.quadYOffset, c.offset) << c.aspect;
        EXPECT_EQ(l.quadScale, c.scale) << c.aspect;
        EXPECT_EQ(l.spiralAnchor, c.anchor) << c.aspect;
        EXPECT_EQ(l.spiralSizeDelta, c.size) << c.aspect;
    }
}

TEST(ColouringLayout, GridsGrowWithTheirTiles) {
    struct Case {
        bool gallery;
        int tiles;
        float cell, height, y;
    };
    // In the gallery 0 and 3 tiles share the height 1000, a lower limit. There y is -(height / 2 +
    // 200), so 1350 gives -875; in the catalogue it is -(height + 500), so 2570 gives -3070.
    const Case cases[] = {
        {true, 3, 300, 1000, -700}, {true, 8, 300, 1350, -875}, {true, 0, 300, 1000, -700}, {true, 13, 300, 2250, -1325},
        {false, 24, 300, 3830, -4330}, {false, 16, 300, 2570, -3070},
    };
    for (const Case& c : cases) {
        const GalleryGrid::Layout l = c.gallery ? GalleryGrid::Gallery(620, c.tiles) : GalleryGrid::Catalogue(620, c.tiles);
        EXPECT_EQ(l.cell, c.cell) << c.tiles;
        EXPECT_EQ(l.height, c.height) << c.tiles;
        EXPECT_EQ(l.y, c.y) << c.tiles;
    }
}

} // namespace
