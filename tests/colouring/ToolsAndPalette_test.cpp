/*
 * Checks how choosing a tool, a colour or a pattern changes the painter and the screen around it.
 * The tests call the painter's setters directly, or send pointer input for the drag, and then read
 * the grids, swatches, icons, panels and the particle effect. Tool and colour are separate state
 * that meet in the effect: it follows the chosen swatch for bucket and spray and is moved far away
 * for marker and brush.
 */
#include <gtest/gtest.h>

#include "ColouringFixture.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// The tests begin with picture 0 open, because the palette and the painter are looked up in the
// running colouring screen.
class ToolsAndPalette : public ColouringTest {
protected:
    void SetUp() override {
        ColouringTest::SetUp();
        StartPastSplash();
        OpenPicture(0);
    }
    static engine::GridLayoutGroup& Grid(int k) {
        return *Object("ColorGrid" + std::to_string(k))->GetComponent<engine::GridLayoutGroup>();
    }
    static engine::Image& Swatch(int i) { return *Object("Swatch" + std::to_string(i))->GetComponent<engine::Image>(); }
    // The first child of a swatch carries the second sprite of a tool's pair, and its offsets
    // shift with the tool.
    static engine::RectTransform& SwatchChild(int i) {
        return engine::RectTransform::Of(Swatch(i).gameObject().transform().GetChild(0)->gameObject());
    }
    static bool Outlined(const std::string& name) { return Object(name)->GetComponent<engine::Outline>()->enabled(); }
    engine::ParticleSystem& effect() { return *painter().colorEffect; }
};

TEST_F(ToolsAndPalette, EachPaletteToolRestylesThePaletteAndPlacesTheEffect) {
    Painter& p = painter();
    // One tool's expected look. Sprites and sound are held as pointers into the painter and the
    // shell, so a row compares with what they really hold and not with repeated names.
    struct Row {
        void (Painter::*set)();
        Tool tool;
        Vector3 effectAt;
        float angle, radius;
        Vector2 spacing;
        int constraint;
        Vector2 cell, offsetMax, offsetMin;
        const std::array<std::string, 2>* sprites;
        const std::shared_ptr<engine::AudioClip>* stroke;
        engine::Image* icon;
    };
    const Row rows[] = {
        {&Painter::SetBucket, Tool::Bucket, {0, 40.8f, -750}, 0, 0.3f, {0, 0}, 2, {100, 100}, {5, -6.3f}, {-3, 25.7f},
         &p.bucketSprites, &shell().paintAudio, p.bucketIcon},
        {&Painter::SetSpray, Tool::Spray, {5, 40.8f, -750}, 45, 0.05f, {5, 5}, 2, {100, 100}, {0, -6}, {0, 0},
         &p.spraySprites, &p.sprayPaint, p.sprayIcon},
        {&Painter::SetMarker, Tool::Marker, {2000, 2000, -2000}, 0, 0.3f, {0, 0}, 1, {50, 180}, {0, 0}, {0, 0},
         &p.markerSprites, &p.markerPainting, p.markerIcon},
        {&Painter::SetBrush, Tool::Brush, {2000, 2000, -2000}, 0, 0.3f, {0, 0}, 1, {50, 180}, {-5.5f, 3.549999f},
         {0, 112.85f}, &p.brushSprites, &p.brushPaint, p.brushIcon},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.tool));
        // The pattern tool hides the palette and shows its own panel, so the panel checks below
        // fail if a setter leaves them as they were.
        p.SetTexture();  // from another panel, so each setter shows its own
        (p.*r.set)();
        EXPECT_EQ(p.tool, r.tool);
        EXPECT_TRUE(Vector3::Near(effect().transform().localPosition(), r.effectAt));
        EXPECT_NEAR(effect().transform().localEulerAngles().y, r.angle, 1e-3f);
        EXPECT_EQ(effect().shape.radius, r.radius);
        EXPECT_TRUE(Vector3::Near(effect().transform().localScale(), Vector3::one()));  // 1/7 of size 7
        // Two grids and three swatches stand for the rest; a setter that restyled just the first
        // of them would fail on the others.
        for (int k : {0, 9}) {
            EXPECT_EQ(Grid(k).spacing, r.spacing);
            EXPECT_EQ(Grid(k).constraintCount, r.constraint);
            EXPECT_EQ(Grid(k).cellSize, r.cell);
        }
        for (int i : {0, 57, 99}) {
            EXPECT_EQ(Swatch(i).spriteName, (*r.sprites)[0]);
            EXPECT_EQ(SwatchChild(i).gameObject().GetComponent<engine::Image>()->spriteName, (*r.sprites)[1]);
            // Compared with a tolerance because offsets are worked out from other layout values,
            // as 3.549999 in the brush row shows.
            EXPECT_NEAR(SwatchChild(i).offsetMax().x, r.offsetMax.x, 1e-3f);
            EXPECT_NEAR(SwatchChild(i).offsetMax().y, r.offsetMax.y, 1e-3f);
            EXPECT_NEAR(SwatchChild(i).offsetMin().x, r.offsetMin.x, 1e-3f);
            EXPECT_NEAR(SwatchChild(i).offsetMin().y, r.offsetMin.y, 1e-3f);
        }
        EXPECT_EQ(p.audioToUseForPaint, *r.stroke);
        EXPECT_TRUE(Shown("bottomPanel"));
        EXPECT_FALSE(Shown("texBottomPanel"));
        // The comparison covers both directions: the chosen tool's icon is on and the other five
        // are off.
        for (engine::Image* icon : {p.bucketIcon, p.sprayIcon, p.markerIcon, p.brushIcon, p.textureIcon, p.ereaserIcon})
            EXPECT_EQ(icon->enabled(), icon == r.icon);
    }
}

TEST_F(ToolsAndPalette, ThePatternToolAndTheEraserHaveNoPalette) {
    Painter& p = painter();
    // Chosen before the tool itself. Taking up the tool then sets the fill to the first pattern,
    // while the outline stays on the fourth button, so the mark and the pattern in use differ
    // until the next choice.
    p.SelectTexture(4);
    p.SetTexture();
    EXPECT_EQ(p.tool, Tool::Texture);
    EXPECT_EQ(p.fillPattern, p.patterns[0]) << "the first pattern until a pattern is chosen";
    EXPECT_TRUE(Outlined("Pattern4")) << "the chosen button stays marked";
    EXPECT_FALSE(Shown("bottomPanel"));
    EXPECT_TRUE(Shown("texBottomPanel"));
    EXPECT_TRUE(p.textureIcon->enabled());
    // Choosing a pattern while the tool is active changes the fill at once and moves the outline
    // from the old button to the new one.
    p.SelectTexture(7);
    EXPECT_EQ(p.fillPattern, p.patterns[7]);
    EXPECT_TRUE(Outlined("Pattern7"));
    EXPECT_FALSE(Outlined("Pattern4"));
    EXPECT_EQ(p.tool, Tool::Texture);

    p.SetEreaser();
    EXPECT_EQ(p.tool, Tool::Ereaser);
    // The eraser needs neither colours nor patterns, so both panels are hidden, unlike with the
    // other tools.
    EXPECT_FALSE(Shown("bottomPanel"));
    EXPECT_FALSE(Shown("texBottomPanel"));
    EXPECT_TRUE(p.ereaserIcon->enabled());
    EXPECT_FALSE(p.textureIcon->enabled());
}

TEST_F(ToolsAndPalette, AChosenColourIsMarkedAndTheEffectFollowsItOnlyForBucketAndSpray) {
    Painter& p = painter();
    p.SelectColor(42);
    EXPECT_EQ(MainColoringScript::colorToUse, p.palleteColors[42]);
    EXPECT_TRUE(Outlined("Swatch42"));
    EXPECT_FALSE(Outlined("Swatch30"));
    EXPECT_EQ(Swatch(42).gameObject().transform().localScale(), Vector3(1.1f, 1.1f, 1));
    EXPECT_EQ(Swatch(30).gameObject().transform().localScale(), Vector3::one());
    // The effect is attached to the chosen swatch, so its position is relative to that swatch and
    // it moves along with it.
    EXPECT_EQ(effect().gameObject().parent(), &Swatch(42).gameObject());
    EXPECT_EQ(effect().main.startColor, p.palleteColors[42]);
    // Guards the order of marking and unmarking: clearing the previous swatch after marking the
    // new one would leave 42 without its outline when both are the same.
    p.SelectColor(42);
    EXPECT_TRUE(Outlined("Swatch42")) << "chosen twice, still marked";

    p.SetMarker();
    // With the marker active the colour changes but the effect keeps its old parent and its old
    // colour, 42.
    p.SelectColor(7);
    EXPECT_EQ(MainColoringScript::colorToUse, p.palleteColors[7]);
    EXPECT_EQ(effect().gameObject().parent(), &Swatch(42).gameObject()) << "the effect stays with the marker";
    EXPECT_EQ(effect().main.startColor, p.palleteColors[42]);
    EXPECT_TRUE(Vector3::Near(effect().transform().localPosition(), {2000, 2000, -2000}));

    p.SetSpray();
    EXPECT_TRUE(Vector3::Near(effect().transform().localPosition(), {5, 40.8f, -750}));
    // Going back to the spray has to catch up: the effect takes colour 7, which was chosen while
    // it was parked.
    EXPECT_EQ(effect().main.startColor, p.palleteColors[7]);
    p.SelectColor(8);
    EXPECT_EQ(effect().gameObject().parent(), &Swatch(8).gameObject());
}

TEST_F(ToolsAndPalette, DraggingThePaletteShowsTheColourInUse) {
    GameObject* preview = Object("ColorPreview");
    // The dereference relies on the swatch having a place on screen; the pointer starts in its
    // middle.
    const Vector2 from = *engine::UiScreenCenter(*Object("Swatch3"));
    engine::Input::PushPointerDown(from);
    Frame();
    for (int i = 1; i <= 4; ++i) {
        // Moves left by 30 more in each of four frames, up to 120, and the preview has to be there
        // from the first move on.
        engine::Input::PushPointerMove(from + Vector2{-30.f * static_cast<float>(i), 0});
        Frame();
        EXPECT_TRUE(preview->activeInHierarchy());
    }
    // The preview shows the colour in use, not that of the swatch under the pointer.
    EXPECT_EQ(Object("ColorPreviewSwatch")->GetComponent<engine::Image>()->color, MainColoringScript::colorToUse);
    engine::Input::PushPointerUp(from + Vector2{-120, 0});
    Frame();
    EXPECT_FALSE(preview->activeInHierarchy());
    // The canvas still equals the pixels kept from its opening, so the palette drag did not reach
    // the picture as a stroke.
    EXPECT_EQ(Painter::baseTex->GetPixels32(), Painter::originalPixelsForFlood) << "the drag painted nothing";
}

} // namespace
