/*
 * Checks how a picture becomes a canvas: brightness is cut into bands, hue is kept, alpha is made
 * opaque, and a gray value is stored for each pixel. PrepareCanvas does this and fills static
 * fields of Painter, which the fills and brushes then read. The tests therefore also cover what a
 * second opening resets and what a refused picture leaves alone. The rest covers turning flat
 * lists into grids and clearing the canvas.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CanvasFixture.h"
#include "colouring/TextureExtension.h"

using engine::Color;
using engine::Color32;
using engine::Log;

namespace {

class CanvasModelTest : public CanvasTest {};

TEST(ValueBandingTest, EachBandAtItsLimits) {
    struct Case {
        float value, becomes;
    };
    // A band includes its lower limit. So 0.9 is kept, while the next float below it, given by
    // nextafter, drops to 0.7. Everything from 0.1 to just under 0.5 becomes 0.1.
    for (const Case c : {
             Case{1.f, 1.f},
             Case{0.9f, 0.9f},
             Case{std::nextafter(0.9f, 0.f), 0.7f},
             Case{0.8f, 0.7f},
             Case{0.7f, 0.6f},
             Case{0.6f, 0.5f},
             Case{0.5f, 0.4f},
             Case{std::nextafter(0.5f, 0.f), 0.1f},
             Case{0.1f, 0.1f},
             Case{std::nextafter(0.1f, 0.f), 0.f},
             Case{0.f, 0.f},
         })
        EXPECT_EQ(Painter::BandValue(c.value), c.becomes) << c.value;
}

TEST(GrayscaleTest, WeightsAreSummedInDoublePrecision) {
    // Summed in floats these come out one step higher or lower.
    const auto of = [](int r, int g, int b) { return Painter::GetGrayscale(Color32(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b), 255).ToColor()); };
    // The hexadecimal literals name exact floats, so a difference in the last bit fails. Here
    // (0.587 × 7 + 0.114 × 143) / 255 is about 0.080.
    EXPECT_EQ(of(0, 7, 143), 0x1.47db5p-4f);
    EXPECT_EQ(of(0, 14, 13), 0x1.379e04p-5f);
    EXPECT_EQ(of(0, 21, 52), 0x1.2539b6p-4f);
    EXPECT_EQ(Painter::GetGrayscale(Color::white()), 1.f);
    EXPECT_EQ(Painter::GetGrayscale(Color::black()), 0.f);
}

TEST_F(CanvasModelTest, PreparationPosterisesTheValueAndKeepsTheHue) {
    auto pic = std::make_shared<engine::Texture2D>(2, 2);
    pic->SetPixels32(std::vector<Color32>{{230, 0, 0, 255}, {229, 0, 0, 255}, {200, 50, 0, 255}, {20, 20, 20, 0}});
    Open(*pic);
    EXPECT_EQ(Pixel(0, 0), Color32(230, 0, 0, 255)) << "value 0.902 stays";
    EXPECT_EQ(Pixel(1, 0), Color32(178, 0, 0, 255)) << "value 0.898 becomes 0.7";
    // The highest channel, 200, is the value and becomes 0.6 × 255 = 153. Green keeps its ratio to
    // it: 153 × 50 / 200 is about 38.
    EXPECT_EQ(Pixel(0, 1), Color32(153, 38, 0, 255)) << "value 0.78 becomes 0.6, the hue kept";
    EXPECT_EQ(Pixel(1, 1), Color32(0, 0, 0, 255)) << "value below 0.1 is black, and every pixel opaque";
    EXPECT_EQ(Painter::originalPixelsForFlood, Canvas());
    // Grays are taken after the banding. Index 1 is pixel (1, 0), where just the red weight
    // counts, at the banded value 0.7.
    EXPECT_FLOAT_EQ(Painter::grayscales[1], 0.299f * 0.7f);
    EXPECT_EQ(Painter::grayscales[3], 0.f);
    EXPECT_FALSE(Painter::baseTex->hasUnappliedChanges());
    EXPECT_EQ(Painter::baseTex->name(), pic->name());
}

TEST_F(CanvasModelTest, OpeningAPictureAgainPreparesTheSamePixelsWhateverWasPaintedOnIt) {
    engine::Texture2D& canvas = Open({
        "..#-",
        ".o#.",
        "-.#.",
        "r.#b",
    });
    const auto prepared = Painter::originalPixelsForFlood;
    const auto grays = Painter::grayscales;
    TextureExtension::FloodFillAreaNew(canvas, 0, 0, Color::green());
    // One mark is set by hand so that the comparison with an empty grid further down proves the
    // reset.
    Painter::isrecentlyPainted(1, 1) = true;

    Open(*picture);
    EXPECT_EQ(Painter::originalPixelsForFlood, prepared);
    EXPECT_EQ(Painter::grayscales, grays);
    EXPECT_EQ(Canvas(), prepared);
    EXPECT_EQ(Painter::isrecentlyPainted, CanvasGrid<bool>(4, 4));
    EXPECT_EQ(Painter::isPixelPainted, CanvasGrid<bool>(4, 4));

    // The canvas itself handed in as the picture is banded from what it holds.
    EXPECT_TRUE(Painter::PrepareCanvas(*Painter::baseTex));
    EXPECT_EQ(Painter::baseTex->width(), 4);
}

TEST_F(CanvasModelTest, APictureThatIsNotSquareIsRefused) {
    Open({"..", ".#"});
    const auto before = Canvas();
    engine::Texture2D wide(3, 2);
    wide.SetName("wide");
    EXPECT_FALSE(Painter::PrepareCanvas(wide));
    // A texture without any size is refused as well. Pixels and the four grays of the 2 by 2
    // picture opened before must survive both refusals.
    EXPECT_FALSE(Painter::PrepareCanvas(engine::Texture2D()));
    EXPECT_TRUE(Log::Contains("picture not square: wide 3x2"));
    EXPECT_EQ(Canvas(), before);
    EXPECT_EQ(Painter::grayscales.size(), 4u);
}

TEST(ToRectangularTest, TenElementsInRowsOfFour) {
    const std::vector<float> flat{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Ten elements in rows of four need three rows, rounded up. Element 7 lands at row 1, column
    // 3, and the two places left over hold zero.
    const CanvasGrid<float> grid = Painter::toRectangular(flat, 4);
    ASSERT_EQ(grid.rows(), 3);
    ASSERT_EQ(grid.columns(), 4);
    EXPECT_EQ(grid(0, 0), 1.f);
    EXPECT_EQ(grid(1, 3), 8.f);
    EXPECT_EQ(grid(2, 1), 10.f);
    EXPECT_EQ(grid(2, 2), 0.f);
    EXPECT_EQ(grid(2, 3), 0.f);

    const std::vector<bool> flags{true, false, false, true, true};
    const CanvasGrid<bool> marks = Painter::toRectangular(flags, 2);
    EXPECT_EQ(marks.rows(), 3);
    EXPECT_TRUE(marks(1, 1));
    EXPECT_TRUE(marks(2, 0));
    EXPECT_FALSE(marks(2, 1));

    const int a = 1, b = 2;
    // Unfilled places get the element type's default, which for pointers is null. A width of zero
    // gives an empty grid.
    const CanvasGrid<const int*> refs = Painter::toRectangular(std::vector<const int*>{&a, &b, &a}, 2);
    EXPECT_EQ(refs(1, 0), &a);
    EXPECT_EQ(refs(1, 1), nullptr);
    EXPECT_TRUE(Painter::toRectangular(flat, 0).empty());
}

TEST_F(CanvasModelTest, ClearMakesTheCanvasTransparentAndUploadsIt) {
    Open({"r.", ".#"});
    engine::GameObject* screen = engine::GameObject::Create("coloringMenu");
    screen->AddComponent<Painter>();
    // One receiver answered the message. Painter works on the static canvas, so the component can
    // sit on a bare object made for this test.
    EXPECT_EQ(screen->SendMessage("Clear"), 1);
    EXPECT_EQ(Canvas(), std::vector<Color32>(4, Color32(0, 0, 0, 0)));
    EXPECT_FALSE(Painter::baseTex->hasUnappliedChanges());
}

} // namespace
