/*
 * Checks that bilinear scaling gives the same bytes for each thread count tried, mixes old pixels
 * with the right weights, and treats zero as a size but refuses a negative one. The texture is
 * scaled in place, so each case starts from a newly built one.
 */
#include "engine/gfx/TextureScale.h"
#include "engine/gfx/Texture2D.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using engine::Color32;
using engine::Texture2D;
using engine::TextureScale;

namespace {

class TextureScaleTest : public testkit::EngineTest {};

// The seed is fixed, so equal sizes give equal pixels on each call; the unsigned arithmetic wraps
// by definition.
Texture2D Noise(int w, int h) {
    Texture2D t(w, h);
    std::vector<Color32> pixels(static_cast<std::size_t>(w) * h);
    std::uint32_t s = 12345;
    for (Color32& p : pixels) {
        s = s * 1664525u + 1013904223u;
        p = {static_cast<std::uint8_t>(s >> 24), static_cast<std::uint8_t>(s >> 16), static_cast<std::uint8_t>(s >> 8),
             static_cast<std::uint8_t>(s)};
    }
    t.SetPixels32(pixels);
    return t;
}

TEST_F(TextureScaleTest, TheSameBytesWhateverTheNumberOfThreads) {
    // hardware_concurrency may return 0 when it cannot tell.
    const int all = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<Color32> first;
    // One thread runs first and sets the result that the others must match; 1000 is far more than
    // the 50 new rows.
    for (const int threads : {1, 2, 3, all, 0, 1000}) {
        Texture2D t = Noise(257, 131);
        ASSERT_TRUE(TextureScale::Bilinear(t, 64, 50, threads));
        ASSERT_EQ(t.width(), 64);
        ASSERT_EQ(t.height(), 50);
        if (first.empty()) first = t.GetPixels32();
        else EXPECT_EQ(t.GetPixels32(), first) << threads << " threads";
    }
}

TEST_F(TextureScaleTest, NewPixelsMixTheirFourNearestOldOnes) {
    Texture2D square(2, 2);
    square.SetPixels32(std::vector<Color32>{{0, 0, 0, 255}, {100, 0, 0, 255}, {0, 200, 0, 255}, {100, 200, 40, 255}});
    ASSERT_TRUE(TextureScale::Bilinear(square, 1, 1, 2));
    // The new centre lies between all four pixels, each weighing a quarter: red 200 / 4, green 400
    // / 4, blue 40 / 4.
    EXPECT_EQ(square.GetPixels32()[0], Color32(50, 100, 10, 255));

    Texture2D row(2, 1);
    row.SetPixels32(std::vector<Color32>{{0, 0, 0, 0}, {200, 200, 200, 200}});
    // New column i samples old column (i + 0.5) * 2 / 4 - 0.5, so column 1 reads 0.25 and gets a
    // quarter of 200.
    ASSERT_TRUE(TextureScale::Bilinear(row, 4, 1));
    // Sampled at old columns -0.25 (clamped), 0.25, 0.75 and 1.25 (clamped).
    EXPECT_EQ(row.GetPixels32(), (std::vector<Color32>{{0, 0, 0, 0}, {50, 50, 50, 50}, {150, 150, 150, 150}, {200, 200, 200, 200}}));
}

TEST_F(TextureScaleTest, SizesNotSupportedLeaveTheTextureAsItWas) {
    Texture2D t = Noise(4, 4);
    const auto before = t.GetPixels32();
    EXPECT_FALSE(TextureScale::Bilinear(t, -1, 3));
    EXPECT_EQ(t.GetPixels32(), before);
    EXPECT_TRUE(TextureScale::Bilinear(t, 0, 0));
    EXPECT_EQ(t.width(), 0);
    // Growing from nothing leaves no pixels to mix, so the nine new ones have default values.
    EXPECT_TRUE(TextureScale::Bilinear(t, 3, 3));
    EXPECT_EQ(t.GetPixels32(), std::vector<Color32>(9));
}

} // namespace
