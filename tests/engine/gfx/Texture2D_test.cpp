/*
 * Checks a texture's pixel and block access, its PNG encoding and decoding and its size limits,
 * nearly all against one small sample whose six pixels all differ. Pixels lie row by row from the
 * bottom left, so pixel (x, y) of the sample is element y * 3 + x of its list. Calls that fail are
 * checked twice: by the unchanged texture and by the number of log lines, which contain the
 * texture's name where it has one.
 */
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/PngCodec.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Color;
using engine::Color32;
using engine::Log;
using engine::PngCodec;
using engine::Texture2D;

namespace {

class Texture2DTest : public testkit::EngineTest {};

// 3 x 2: bottom row red, green, blue; top row half-transparent white, black, clear.
Texture2D Sample() {
    Texture2D t(3, 2);
    // The name ends up in the log lines that the tests below count, so changing it breaks them.
    t.SetName("sample");
    t.SetPixels32(std::vector<Color32>{{255, 0, 0, 255},
                                       {0, 255, 0, 255},
                                       {0, 0, 255, 255},
                                       {255, 255, 255, 128},
                                       {0, 0, 0, 255},
                                       {0, 0, 0, 0}});
    return t;
}

TEST_F(Texture2DTest, PixelsAreReadAndWrittenFromTheLowerLeftCorner) {
    Texture2D t = Sample();
    EXPECT_EQ(t.GetPixel(0, 0), Color::red());
    EXPECT_EQ(t.GetPixel(2, 0), Color::blue());
    // Element 1 * 3 + 1 = 4 of the sample, which is black.
    EXPECT_EQ(t.GetPixel(1, 1), Color::black());
    // Reads beyond an edge give the edge pixel.
    EXPECT_EQ(t.GetPixel(-5, 0), Color::red());
    // Both coordinates are clamped, so (9, 9) reads (2, 1), the last element.
    EXPECT_EQ(t.GetPixel(9, 9), Color::clear());

    // Clears the flag first, so that hasUnappliedChanges below can only be reporting the SetPixel
    // calls.
    t.Apply();
    t.SetPixel(1, 0, Color(1, 1, 0, 1));
    // Writes are not clamped as reads are: if x = 3 became 2, the blue pixel checked below would
    // turn black.
    t.SetPixel(3, 0, Color::black());  // outside: ignored
    EXPECT_EQ(t.GetPixel(1, 0), Color(1, 1, 0, 1));
    EXPECT_EQ(t.GetPixel(2, 0), Color::blue());
    EXPECT_TRUE(t.hasUnappliedChanges());
    t.Apply();
    EXPECT_FALSE(t.hasUnappliedChanges());
}

TEST_F(Texture2DTest, ChannelsAreClampedAndRoundedToBytes) {
    Texture2D t(1, 1);
    t.SetPixel(0, 0, Color(2.f, -1.f, 0.5f, 0.2f));
    // 2 is clamped to 1 and gives 255, -1 gives 0, 0.5 * 255 = 127.5 rounds up to 128, and 0.2 *
    // 255 is 51.
    EXPECT_EQ(t.GetPixels32()[0], Color32(255, 0, 128, 51));
}

TEST_F(Texture2DTest, BlocksGoRowByRowFromTheBottom) {
    Texture2D t = Sample();
    // Columns 1 and 2 of both rows: elements 1 and 2, then 4 and 5.
    const std::vector<Color> right = t.GetPixels(1, 0, 2, 2);
    ASSERT_EQ(right.size(), 4u);
    EXPECT_EQ(right[0], Color::green());
    EXPECT_EQ(right[1], Color::blue());
    EXPECT_EQ(right[2], Color::black());
    EXPECT_EQ(right[3], Color::clear());

    t.SetPixels(0, 1, 2, 1, std::vector<Color>{Color::blue(), Color::green()});
    EXPECT_EQ(t.GetPixel(0, 1), Color::blue());
    EXPECT_EQ(t.GetPixel(1, 1), Color::green());
    EXPECT_EQ(t.GetPixel(0, 0), Color::red());
    EXPECT_EQ(t.GetPixels().size(), 6u);
}

TEST_F(Texture2DTest, BlocksThatDoNotFitAreLoggedAndChangeNothing) {
    Texture2D t = Sample();
    const auto before = t.GetPixels32();
    EXPECT_TRUE(t.GetPixels(2, 0, 2, 1).empty());
    // Nine colours do match a 3 x 3 block, but the texture has only two rows, so this counts as
    // outside.
    t.SetPixels(0, 0, 3, 3, std::vector<Color>(9, Color::white()));
    // This block fits but needs four colours and gets three; the next call needs six and gets two.
    t.SetPixels(0, 0, 2, 2, std::vector<Color>(3, Color::white()));
    t.SetPixels32(std::vector<Color32>(2));
    EXPECT_EQ(t.GetPixels32(), before);
    EXPECT_EQ(Log::Count("texture block outside: sample"), 2u);
    EXPECT_EQ(Log::Count("texture pixels do not match: sample"), 2u);
}

TEST_F(Texture2DTest, PngRoundTripKeepsSizeColoursAndAlpha) {
    const Texture2D original = Sample();
    const std::vector<std::uint8_t> png = original.EncodeToPNG();
    ASSERT_FALSE(png.empty());
    Texture2D loaded(1, 1);
    // Leaves a change pending, so the last check shows that LoadImage clears it.
    loaded.SetPixel(0, 0, Color::white());
    ASSERT_TRUE(loaded.LoadImage(png));
    EXPECT_EQ(loaded.width(), 3);
    EXPECT_EQ(loaded.height(), 2);
    EXPECT_EQ(loaded.GetPixels32(), original.GetPixels32());
    EXPECT_FALSE(loaded.hasUnappliedChanges());
}

TEST_F(Texture2DTest, APicturesTopRowIsTheTexturesHighestRow) {
    // Two rows as a PNG stores them, top first: red over blue.
    const std::vector<std::uint8_t> rgba{255, 0, 0, 255, 0, 0, 255, 255};
    std::string error;
    const auto png = PngCodec::Encode(1, 2, rgba, error);
    Texture2D t;
    ASSERT_TRUE(t.LoadImage(png));
    EXPECT_EQ(t.GetPixel(0, 1), Color::red());
    EXPECT_EQ(t.GetPixel(0, 0), Color::blue());
    // Encoding turns the rows over again, so the same file comes out byte for byte.
    EXPECT_EQ(t.EncodeToPNG(), png);
}

TEST_F(Texture2DTest, BadImageDataIsLoggedAndLeavesTheTextureAsItWas) {
    const std::vector<std::uint8_t> png = Sample().EncodeToPNG();
    // The half file still begins with a valid PNG signature, so it has to fail further into
    // decoding.
    const std::vector<std::vector<std::uint8_t>> bad{
        {},
        {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'},
        std::vector<std::uint8_t>(png.begin(), png.begin() + static_cast<long>(png.size() / 2)),  // cut short
    };
    for (const auto& bytes : bad) {
        // A fresh sample for each input, so that damage done by one cannot show up in the next.
        Texture2D t = Sample();
        EXPECT_FALSE(t.LoadImage(bytes));
        EXPECT_EQ(t.width(), 3);
        EXPECT_EQ(t.GetPixels32(), Sample().GetPixels32());
    }
    EXPECT_EQ(Log::Count("image decode failed: sample: "), 3u);
}

TEST_F(Texture2DTest, EmptyOrOversizedTexturesAreRefused) {
    Texture2D empty;
    empty.SetName("nothing");
    EXPECT_TRUE(empty.EncodeToPNG().empty());
    EXPECT_TRUE(Log::Contains("image encode failed: nothing: "));
    // With no edge pixel to clamp to, the read gives clear.
    EXPECT_EQ(empty.GetPixel(0, 0), Color::clear());

    Texture2D t(2, 2);
    EXPECT_FALSE(t.Reinitialize(PngCodec::kMaxSide + 1, 1));
    EXPECT_FALSE(t.Reinitialize(-1, 4));
    EXPECT_EQ(t.width(), 2);
    EXPECT_EQ(Log::Count("texture size not supported: "), 2u);
}

} // namespace
