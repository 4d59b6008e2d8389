/*
 * Covers finding sprites by path and the geometry of sprites made in code. A path without
 * extension is looked up among registered pictures first and then as a PNG in the data folder;
 * results are kept, and SpriteLibrary and TextureLibrary share the same texture. Failures give
 * null and a log line that is not repeated for the same path. The last two tests need no files:
 * they check bounds in world units and the arguments that Sprite::Create refuses.
 */
#include "engine/gfx/SpriteLibrary.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/TextureLibrary.h"
#include "PictureFolder.h"

#include <gtest/gtest.h>

using engine::Color;
using engine::Log;
using engine::Rect;
using engine::Sprite;
using engine::SpriteLibrary;
using engine::Texture2D;
using engine::TextureLibrary;

namespace {

class SpriteLibraryTest : public PictureFolderTest {};

constexpr const char* kPizza = "Textures/food/fast-food/food-fast-food-6-Pizza";

TEST_F(SpriteLibraryTest, FindsAPictureByPathAndNamesItAfterTheFile) {
    Write(std::string(kPizza) + ".png", Png(4, 2, Color::red()));
    const auto sprite = SpriteLibrary::Load(kPizza);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name(), "food-fast-food-6-Pizza");
    ASSERT_NE(sprite->texture(), nullptr);
    EXPECT_EQ(sprite->texture()->name(), "food-fast-food-6-Pizza");
    // A sprite loaded from a file covers its whole picture, here 4 by 2 pixels.
    EXPECT_EQ(sprite->rect(), Rect(0, 0, 4, 2));
    EXPECT_EQ(sprite->texture()->GetPixel(3, 1), Color::red());

    // Read once: the same sprite again, on the same texture the texture lookup gives.
    EXPECT_EQ(SpriteLibrary::Load(kPizza), sprite);
    EXPECT_EQ(TextureLibrary::Load(kPizza), sprite->texture());
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(SpriteLibraryTest, AMissingPictureIsNoneAndLoggedOnce) {
    EXPECT_EQ(SpriteLibrary::Load("Textures/food/desserts/food-desserts-1-Cake"), nullptr);
    EXPECT_EQ(SpriteLibrary::Load("Textures/food/desserts/food-desserts-1-Cake"), nullptr);
    EXPECT_EQ(TextureLibrary::Load("Textures/food/desserts/food-desserts-1-Cake"), nullptr);
    EXPECT_EQ(TextureLibrary::Load("Textures/food/desserts/food-desserts-1-Cake"), nullptr);
    // Each library logs its own miss once, so four failed loads leave two lines.
    EXPECT_EQ(Log::Lines(), (std::vector<std::string>{"sprite missing: Textures/food/desserts/food-desserts-1-Cake",
                                                      "texture missing: Textures/food/desserts/food-desserts-1-Cake"}));
}

TEST_F(SpriteLibraryTest, AMalformedPictureIsNoneAndLoggedOnce) {
    Write("Textures/broken.png", "\x89PNG but not really");
    EXPECT_EQ(SpriteLibrary::Load("Textures/broken"), nullptr);
    EXPECT_EQ(SpriteLibrary::Load("Textures/broken"), nullptr);
    EXPECT_EQ(TextureLibrary::Load("Textures/broken"), nullptr);
    // One line for three loads through both libraries: unlike a missing file, a broken one is
    // reported once for the picture and not once for each library.
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_TRUE(Log::Contains("picture malformed: Textures/broken.png: "));
}

TEST_F(SpriteLibraryTest, APathCannotReachOutsideTheDataFolder) {
    // A valid picture that really exists beside the data folder, so the load can fail just because
    // of its path and not for want of a file.
    const auto outside = root.parent_path() / "secret.png";
    const auto png = Png(1, 1, Color::red());
    std::ofstream(outside, std::ios::binary) << std::string(png.begin(), png.end());
    EXPECT_EQ(SpriteLibrary::Load("../secret"), nullptr);
    EXPECT_TRUE(Log::Contains("path rejected: ../secret.png"));
}

TEST_F(SpriteLibraryTest, RegisteredPicturesComeFirstAndAResetForgetsThem) {
    Write("Sprites/coin.png", Png(2, 2, Color::yellow()));
    auto texture = std::make_shared<Texture2D>(8, 8);
    auto coin = Sprite::Create(texture);
    coin->SetName("gold");
    SpriteLibrary::Register("Sprites/coin", coin);
    // The file under this path is 2 pixels wide and the registered texture 8, which tells the two
    // apart further down.
    EXPECT_EQ(SpriteLibrary::Load("Sprites/coin"), coin);

    // A texture registered under a path gives a sprite there too.
    TextureLibrary::Register("Sprites/gem", texture);
    const auto gem = SpriteLibrary::Load("Sprites/gem");
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->texture(), texture);
    // The texture was given no name, so the sprite takes the last part of the path.
    EXPECT_EQ(gem->name(), "gem");

    // Registering null takes the entry away, and the file shows through again with its width of 2.
    SpriteLibrary::Register("Sprites/coin", nullptr);
    EXPECT_EQ(SpriteLibrary::Load("Sprites/coin")->texture()->width(), 2);
    SpriteLibrary::Register("Sprites/coin", coin);
    engine().Reset();
    EXPECT_NE(SpriteLibrary::Load("Sprites/coin"), coin);
    // There is no gem file to fall back on, so nothing is left once the registration is forgotten.
    EXPECT_EQ(SpriteLibrary::Load("Sprites/gem"), nullptr);
}

TEST_F(SpriteLibraryTest, SpriteBoundsAreInWorldUnitsAroundThePivot) {
    auto texture = std::make_shared<Texture2D>(300, 200);
    const auto centred = Sprite::Create(texture);
    // At the default of 100 pixels to the unit, 300 by 200 pixels are 3 by 2 units, and the
    // centred pivot puts the lower left corner at (-1.5, -1).
    EXPECT_EQ(centred->bounds(), Rect(-1.5f, -1.f, 3.f, 2.f));
    const auto corner = Sprite::Create(texture, Rect(100, 0, 200, 50), {0, 1}, 50.f);
    ASSERT_NE(corner, nullptr);
    // 200 by 50 pixels at 50 to the unit are 4 by 1. The pivot {0, 1} is the top left corner, so
    // the box starts at x = 0 and reaches down to y = -1.
    EXPECT_EQ(corner->bounds(), Rect(0.f, -1.f, 4.f, 1.f));
}

TEST_F(SpriteLibraryTest, ASpriteNeedsATextureARectangleInsideItAndAScale) {
    auto texture = std::make_shared<Texture2D>(10, 10);
    EXPECT_EQ(Sprite::Create(nullptr), nullptr);
    // Starts inside but ends at x = 5 + 6 = 11, past the width of 10.
    EXPECT_EQ(Sprite::Create(texture, Rect(5, 5, 6, 5)), nullptr);
    EXPECT_EQ(Sprite::Create(texture, Rect(-1, 0, 2, 2)), nullptr);
    EXPECT_EQ(Sprite::Create(texture, Rect(0, 0, 10, 10), {0.5f, 0.5f}, 0.f), nullptr);
    // Each of the four refusals, for the texture, the two rectangles and the zero scale, leaves a
    // line of its own.
    EXPECT_EQ(Log::Count("sprite not created: "), 4u);
}

} // namespace
