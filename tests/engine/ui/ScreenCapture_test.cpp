/*
 * Checks the pixels that a screen read copies into a texture. Each test lays out images on
 * canvases, reads a screen rectangle to a given place in a texture, and looks at single pixels.
 * Screen and texture both count rows from the bottom, so a pixel's place in the texture is its
 * screen position less the rectangle's corner plus the target offset.
 */
#include <gtest/gtest.h>

#include <memory>

#include "UiFixture.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/ui/ScreenCapture.h"

using namespace engine;
using uitest::UiTest;

namespace {

class ScreenCaptureTest : public UiTest {
protected:
    // Pixels are stored row by row, so (5, 5) in a texture 40 wide is element 205. The caller must
    // keep x and y inside the texture.
    static Color32 At(const Texture2D& t, int x, int y) {
        return t.GetPixels32()[static_cast<std::size_t>(y * t.width() + x)];
    }
    static constexpr Color32 kBlack{0, 0, 0, 255};
    static constexpr Color32 kWhite{255, 255, 255, 255};
    static constexpr Color32 kRed{255, 0, 0, 255};
};

TEST_F(ScreenCaptureTest, ImagesAreDrawnInTheirRectanglesInDrawingOrder) {
    GameObject* back = MakeCanvas("Back", 0);
    GameObject* front = MakeCanvas("Front", 5);
    // Made first, but on the canvas drawn on top.
    MakeImage("Red", front, {10, 10, 10, 10})->GetComponent<Image>()->color = Color::red();
    MakeImage("White", back, {0, 0, 30, 30});
    Image* hidden = MakeImage("Hidden", back, {0, 0, 30, 30})->GetComponent<Image>();
    // It covers the same area as White and comes after it, so (5, 5) would be blue if inactive
    // objects were drawn.
    hidden->color = Color::blue();
    hidden->gameObject().SetActive(false);
    Image* half = MakeImage("HalfGreen", back, {20, 20, 10, 10})->GetComponent<Image>();
    half->color = Color(0, 1, 0, 0.5f);

    Texture2D shot(40, 40);
    ScreenCapture::ReadPixels(shot, {0, 0, 40, 40}, 0, 0);
    EXPECT_EQ(At(shot, 5, 5), kWhite);
    EXPECT_EQ(At(shot, 15, 15), kRed);
    // Red and blue are half of 255, rounded up to 128; green is full in both layers.
    EXPECT_EQ(At(shot, 25, 25), Color32(128, 255, 128, 255)) << "half green over white";
    EXPECT_EQ(At(shot, 35, 35), kBlack) << "nothing drawn there";
}

TEST_F(ScreenCaptureTest, ASpriteIsStretchedOverItsRectangleAndTheReadLandsWhereAsked) {
    auto picture = std::make_shared<Texture2D>(2, 2);
    picture->SetPixel(0, 0, Color::red());
    picture->SetPixel(1, 0, Color::green());
    picture->SetPixel(0, 1, Color::blue());
    picture->SetPixel(1, 1, Color::white());
    GameObject* canvas = MakeCanvas("Canvas");
    MakeImage("Picture", canvas, {100, 200, 40, 40})->GetComponent<Image>()->sprite = Sprite::Create(picture);

    Texture2D shot(50, 50);
    // The 40 x 40 read fills columns 10 to 49 and rows 5 to 44, so the four checks below hit its
    // corners, one for each pixel of the picture.
    ScreenCapture::ReadPixels(shot, {100, 200, 40, 40}, 10, 5);
    EXPECT_EQ(At(shot, 10, 5), kRed);
    EXPECT_EQ(At(shot, 49, 5), Color32(0, 255, 0, 255));
    EXPECT_EQ(At(shot, 10, 44), Color32(0, 0, 255, 255));
    EXPECT_EQ(At(shot, 49, 44), kWhite);
    EXPECT_EQ(At(shot, 0, 0), Color32(0, 0, 0, 0)) << "outside the read the texture keeps its pixels";
}

TEST_F(ScreenCaptureTest, ARectangleThatDoesNotFitTheTextureReadsNothing) {
    Texture2D shot(10, 10);
    shot.SetName("shot");
    // The read is refused as a whole, not cut down to the part that would fit.
    ScreenCapture::ReadPixels(shot, {0, 0, 20, 20}, 0, 0);
    EXPECT_TRUE(Log::Contains("screen read does not fit: shot 0,0 20x20"));
    EXPECT_EQ(At(shot, 0, 0), Color32(0, 0, 0, 0));
}

TEST_F(ScreenCaptureTest, WhatLiesOffTheScreenReadsBlack) {
    GameObject* canvas = MakeCanvas("Canvas");
    MakeImage("Everything", canvas, {-100, -100, 2000, 3000});
    Texture2D shot(20, 20);
    // The read covers x from -10 to 10 and y from 1910 to 1930, so only the texture's lower right
    // quarter shows the screen. The image reaches past these bounds, so black there comes from the
    // screen's edge: (15, 15) is screen (5, 1925), above 1920.
    ScreenCapture::ReadPixels(shot, {-10, 1910, 20, 20}, 0, 0);
    EXPECT_EQ(At(shot, 0, 0), kBlack);
    EXPECT_EQ(At(shot, 15, 5), kWhite);
    EXPECT_EQ(At(shot, 15, 15), kBlack) << "above the screen's top";
}

} // namespace
