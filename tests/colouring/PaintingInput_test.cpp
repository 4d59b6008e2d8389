/*
 * Feeds simulated touches into an opened picture and checks the canvas pixels, the undo position
 * and the camera. The fixture opens picture 0 and keeps the colour which that opening chose, so
 * filled pixels can be compared exactly. One finger works the current tool, while two zoom or pan
 * and, once lifted, let the camera settle. Points are either texture coordinates turned into
 * screen points by ScreenOf(), or plain screen points on a screen 1920 high.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ColouringFixture.h"
#include "engine/core/Log.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/ui/Button.h"

using engine::Color32;
using engine::Input;
using engine::Vector2;
using engine::Vector3;

namespace {

class PaintingInput : public ColouringTest {
protected:
    void SetUp() override {
        ColouringTest::SetUp();
        Start();
        OpenPicture(0);
        // Read last, because opening a picture chooses the colour; before OpenPicture() it would
        // still be the white of the scene's start.
        colour = Color32::FromColor(MainColoringScript::colorToUse);
    }
    // The middle of picture 0: blank paper inside a closed circle.
    Vector2 Middle() { return ScreenOf(512, 512); }
    bool Filled(int x, int y) { return Pixel(x, y) == colour; }
    // Compares with the canvas as it was prepared, so it also holds when every change has been
    // undone.
    bool Untouched() { return Painter::baseTex->GetPixels32() == Painter::originalPixelsForFlood; }

    // Two fingers down, then moved over `steps` frames, then up; the camera zooms or pans.
    void TwoFingers(Vector2 a0, Vector2 b0, Vector2 a1, Vector2 b1, int steps) {
        Input::PushPointerDown(a0, 0);
        Input::PushPointerDown(b0, 1);
        Frame();
        // Counting from 1 makes the last f exactly 1, so the fingers end on a1 and b1 and the lift
        // adds no movement. With 10 steps each frame covers a tenth of the way.
        for (int i = 1; i <= steps; ++i) {
            const float f = static_cast<float>(i) / static_cast<float>(steps);
            Input::PushPointerMove(a0 + (a1 - a0) * f, 0);
            Input::PushPointerMove(b0 + (b1 - b0) * f, 1);
            Frame();
        }
        Input::PushPointerUp(a1, 0);
        Input::PushPointerUp(b1, 1);
        Frame();
    }

    Color32 colour;
};

TEST_F(PaintingInput, ATapFillsTheTappedRegionAndStoresOneSnapshot) {
    Tap(Middle());
    EXPECT_TRUE(Filled(512, 512));
    EXPECT_TRUE(Filled(512 + 150, 512));
    EXPECT_EQ(Pixel(0, 0), Prepared(0, 0)) << "outside the circle";
    // Position 0 is the unpainted picture, so the first change is stored as 1.png.
    EXPECT_EQ(UndoRedoControl::position, 1);
    EXPECT_TRUE(std::filesystem::exists(saves / "undoStack" / "1.png"));
    EXPECT_TRUE(Object("undoButton")->GetComponent<engine::Button>()->interactable());
    EXPECT_TRUE(MainColoringScript::changesMade);
}

TEST_F(PaintingInput, AReleaseFillsOnlyWithinTwoPixelsOfTheTouchDown) {
    struct Case {
        int dx, dy;
        bool fills;
    };
    // The distance is a straight line: (2,1) is about 2.24 and (0,3) is 3, both too far, while
    // (2,0) is exactly 2 and (1,1) about 1.41, so both fill.
    for (const Case& c : {Case{2, 1, false}, Case{0, 3, false}, Case{2, 0, true}, Case{1, 1, true}}) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        UndoRedoControl::ClearActions();
        Painter::baseTex->SetPixels32(Painter::originalPixelsForFlood);
        Stroke(Middle(), {ScreenOf(512 + c.dx, 512 + c.dy)});
        EXPECT_EQ(Filled(512, 512), c.fills);
        EXPECT_EQ(UndoRedoControl::position, c.fills ? 1 : 0);
    }
}

TEST_F(PaintingInput, ATouchThatDoesNotGoDownOnThePictureInTheBandNeitherPaintsNorFills) {
    const Vector2 toolBar{540, 300};  // below the band
    // The band starts at 0.2 * 1920 = 384, above the tool bar point at 300. The middle must lie
    // higher than that, or the drag would never enter the band and prove nothing.
    ASSERT_GT(Middle().y, 0.2f * 1920);
    Stroke(toolBar, {Middle(), Middle()});
    EXPECT_TRUE(Untouched()) << "a drag from the tool bar fills nothing";

    // A brush stroke, then a stray one: the stray one does not paint with the first's region.
    painter().SetBrush();
    Stroke(ScreenOf(500, 500), {ScreenOf(520, 500)});
    ASSERT_TRUE(Filled(510, 500));
    const auto painted = Painter::baseTex->GetPixels32();
    Stroke(toolBar, {ScreenOf(500, 540), ScreenOf(530, 540)});
    EXPECT_EQ(Painter::baseTex->GetPixels32(), painted);
    EXPECT_EQ(painter().start, Vector2::zero());
}

TEST_F(PaintingInput, AStrokeReleasedOutsideTheBandStoresNoSnapshotAndIsForgotten) {
    painter().SetMarker();
    // The last point, at height 200, is under the band's edge of 384, so the finger has left the
    // band when it lifts.
    Stroke(ScreenOf(500, 500), {ScreenOf(540, 500), {540, 200}});
    EXPECT_NE(Pixel(520, 500), Prepared(520, 500)) << "the marker painted while held";
    EXPECT_EQ(UndoRedoControl::position, 0);
    EXPECT_EQ(painter().start, Vector2::zero());
    EXPECT_EQ(painter().end, Vector2::zero());
    EXPECT_TRUE(MainColoringScript::changesMade) << "the canvas did change";

    Stroke(ScreenOf(500, 520), {ScreenOf(540, 520)});
    EXPECT_EQ(UndoRedoControl::position, 1) << "released over the picture";
}

TEST_F(PaintingInput, OneFingerWaitsForThreeFramesWithoutATouchAfterAPinch) {
    TwoFingers({400, 900}, {700, 900}, {400, 910}, {700, 910}, 2);
    // The tap after two frames is dropped and not kept for later; after one more frame the same
    // tap fills.
    Frames(2);
    Tap(Middle());
    EXPECT_TRUE(Untouched());
    Frames(1);
    Tap(Middle());
    EXPECT_TRUE(Filled(512, 512));
}

TEST_F(PaintingInput, APinchZoomsWithinOneToNineAndSettlesWhenTheFingersLift) {
    // Apart: closer in, never below 1; widened back to 2.1 without moving.
    TwoFingers({500, 900}, {580, 900}, {100, 900}, {980, 900}, 10);
    EXPECT_TRUE(engine::Log::Contains("OVDE SREDJUJES ZOOOOOOM"));
    EXPECT_GE(camera().orthographicSize(), 1.f);
    // The pinch may end as low as 1, and twelve frames are enough to climb back to 2.1 in small
    // steps.
    Frames(12);
    EXPECT_FLOAT_EQ(camera().orthographicSize(), 2.1f);
    EXPECT_EQ(camera().transform().position(), Vector3(0, 0, -20));

    // Together: farther out, never above 9; back to 7 and recentred.
    camera().transform().SetPosition({3, 2, -20});
    // The effect's scale is the camera size divided by 7, so the pinch to 1 left it at 1/7.
    // Settling does not update it, or it would be 2.1 / 7 = 0.3.
    EXPECT_TRUE(Vector3::Near(painter().colorEffect->transform().localScale(), Vector3::one() * (1.f / 7.f)))
        << "the effect kept the size of the last zoom, 1";
    TwoFingers({100, 900}, {980, 900}, {520, 900}, {560, 900}, 10);
    EXPECT_LE(camera().orthographicSize(), 9.f);
    // The pinch has to reach 7.5 for the return to 7 to happen, because a size such as 7.4 stays
    // as it is.
    EXPECT_GE(camera().orthographicSize(), 7.5f);
    Frames(4);
    EXPECT_FLOAT_EQ(camera().orthographicSize(), 7.f);
    EXPECT_EQ(camera().transform().position(), Vector3(0, 0, -20));
}

TEST_F(PaintingInput, SizesInTheComfortableRangeStayAndSettlingMovesInSteps) {
    struct Case {
        float size;
        std::vector<float> frames;  // the size after each settling frame
    };
    // A step at once, then one at the end of each frame.
    const Case cases[] = {{7.4f, {7.4f}}, {2.1f, {2.1f}}, {9.f, {7.f, 7.f}}, {7.5f, {7.f}},
                          {2.f, {2.1f}}, {1.f, {1.5f, 1.75f, 2.f, 2.1f}}};
    // From 1 the steps are 0.25: one at once and one at the frame's end give 1.5, then come 1.75
    // and 2, and the last stops at 2.1 instead of 2.25. From 9 the first frame already reaches 7,
    // and the second entry shows that it stays there.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        camera().SetOrthographicSize(c.size);
        painter().shouldCheckForScaling = true;  // as after a pinch
        for (float expected : c.frames) {
            Frame();
            EXPECT_FLOAT_EQ(camera().orthographicSize(), expected);
        }
        Frames(2);
        EXPECT_FALSE(painter().called);
    }
}

TEST_F(PaintingInput, TwoFingersMovingTogetherPanTheCameraWithinSevenUnits) {
    TwoFingers({400, 900}, {700, 900}, {300, 850}, {600, 850}, 5);
    const Vector3 p = camera().transform().position();
    // Size 7 is half the visible height, so 1920 pixels span 14 units. The fingers go 100 left and
    // 50 down, which takes the camera about 0.73 right and 0.36 up.
    EXPECT_NEAR(p.x, 100 * 7.f / 1920 * 2, 0.01f) << "the picture follows the fingers";
    EXPECT_NEAR(p.y, 50 * 7.f / 1920 * 2, 0.01f);
    EXPECT_EQ(p.z, -20.f);
    Frame();  // all fingers up: the next two are a new pinch
    // 1180 pixels downwards would add about 8.6 to the 0.36 already there, so the limit holds the
    // camera at exactly 7.
    TwoFingers({300, 1600}, {700, 1600}, {300, 420}, {700, 420}, 4);
    EXPECT_EQ(camera().transform().position().y, 7.f);
}

TEST_F(PaintingInput, NothingIsTakenWhileAnUndoIsOnItsWay) {
    Tap(Middle());
    ASSERT_TRUE(Filled(512, 512));
    Frames(3);
    Press("undoButton");
    ASSERT_TRUE(UndoRedoControl::busy);
    Tap(Middle());  // goes down while the snapshot is read
    EXPECT_FALSE(UndoRedoControl::busy);
    EXPECT_TRUE(Untouched()) << "the undo landed and the tap filled nothing";
    EXPECT_EQ(UndoRedoControl::position, 0);
}

TEST_F(PaintingInput, ASprayHeldStillBuildsUpItsColour) {
    painter().SetSpray();
    const Vector2 at = ScreenOf(512, 600);
    Input::PushPointerDown(at);
    Frame();
    Frame();
    const Color32 once = Pixel(512, 600);
    Frames(5);
    const Color32 more = Pixel(512, 600);
    Input::PushPointerUp(at);
    Frame();
    EXPECT_NE(once, Prepared(512, 600));
    const auto distance = [&](Color32 p) { return std::abs(p.r - colour.r) + std::abs(p.g - colour.g) + std::abs(p.b - colour.b); };
    // The distance sums the channel differences from the chosen colour. Strictly less means that
    // the first frames covered the paper only in part and that holding still brought it closer.
    EXPECT_LT(distance(more), distance(once));
    EXPECT_EQ(UndoRedoControl::position, 1);
}

} // namespace
