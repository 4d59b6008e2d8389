/*
 * Checks the fast PNG setting: a picture written with it must decode to exactly the same pixels,
 * and a texture without pixels must give no bytes and a log line.
 */
#include "engine/gfx/Texture2D.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Color32;
using engine::PngCompression;
using engine::Texture2D;

namespace {

class FastPngTest : public testkit::EngineTest {};

TEST_F(FastPngTest, APictureWrittenFastDecodesToTheSameBytes) {
    Texture2D t(37, 23);
    t.SetName("canvas");
    std::vector<Color32> pixels(37 * 23);
    // Each channel varies at its own pace, and every fifth pixel is fully transparent but still
    // has colour, such as {35, 1, 250, 0} at index 5. An encoder that cleared the colour under
    // zero alpha would fail the comparison.
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = {static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(i / 3), static_cast<std::uint8_t>(255 - i % 256),
                     static_cast<std::uint8_t>(i % 5 == 0 ? 0 : 255)};
    t.SetPixels32(pixels);

    const std::vector<std::uint8_t> fast = t.EncodeToPNG(PngCompression::Fast);
    ASSERT_FALSE(fast.empty());
    Texture2D back;
    ASSERT_TRUE(back.LoadImage(fast));
    EXPECT_EQ(back.width(), 37);
    EXPECT_EQ(back.GetPixels32(), pixels);
}

TEST_F(FastPngTest, AnEmptyTextureIsNotWritten) {
    Texture2D empty;
    empty.SetName("nothing");
    EXPECT_TRUE(empty.EncodeToPNG(PngCompression::Fast).empty());
    EXPECT_TRUE(engine::Log::Contains("image encode failed: nothing: "));
}

} // namespace
