// The level-up panel's row of tiles, which snaps to its points, and its slide.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "core/LevelUpScroll.h"
#include "core/LevelUpScrollRect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::Log;
using ::testing::ElementsAre;

namespace leveltest {
namespace {

// ---- the tile row ------------------------------------------------------------------

class TileRow : public testkit::EngineTest {
protected:
    // A 400 x 183 scroll view whose content holds `tiles` children.
    LevelUpScrollRect& Make(int screens, int tiles, std::vector<float> points = {}) {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        GameObject* view = GameObject::Create("ItemsScroll", canvas);
        engine::RectTransform::Of(*view).SetSizeDelta({400.f, 183.f});
        GameObject* contentObject = GameObject::Create("ItemsGroupe", view);
        content = &engine::RectTransform::Of(*contentObject);
        // With the pivot on the left edge, a change of width moves only the right edge.
        content->SetPivot({0.f, 0.5f});
        content->SetSizeDelta({400.f, 183.f});
        // The tiles must exist before the first frame, because the row counts them at its start to
        // set the width.
        for (int i = 0; i < tiles; ++i) GameObject::Create("Tile", contentObject);
        scroll = &view->AddComponent<engine::ScrollRect>();
        scroll->content = content;
        scroll->vertical = false;
        // Switched off here so that a test can see the row's start switch it on.
        scroll->inertia = false;
        LevelUpScrollRect& row = view->AddComponent<LevelUpScrollRect>();
        row.ContentObject = content;
        row.screens = screens;
        row.points = std::move(points);
        // The first frame runs the row's start, so all its fields have to be set by now.
        Frame();
        return row;
    }
    engine::RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
};

TEST_F(TileRow, ItsStartSpacesThePointsAndSizesTheContentByItsTiles) {
    LevelUpScrollRect& row = Make(3, 3);
    EXPECT_TRUE(scroll->inertia);
    // Three screens are spread evenly from 0 to 1, in steps of 1 / (3 - 1).
    EXPECT_THAT(row.points, ElementsAre(0.f, 0.5f, 1.f));
    EXPECT_EQ(row.screens, 3);
    // Each tile adds 389 and 0.826 comes off the total: 3 x 389 - 0.826 = 1166.174, and for two
    // tiles 777.174.
    EXPECT_FLOAT_EQ(content->sizeDelta().x, 1166.174f);
    EXPECT_FLOAT_EQ(content->sizeDelta().y, 183.f);
    EXPECT_FLOAT_EQ(row.snapSpeed, 100.f);

    engine::Engine::Get().Reset();
    LevelUpScrollRect& two = Make(4, 2);
    // The points are spaced by the four screens asked for, and only then does the number of tiles,
    // 2, replace that count.
    EXPECT_THAT(two.points, ElementsAre(0.f, 1.f / 3.f, 2.f / 3.f, 1.f));
    EXPECT_EQ(two.screens, 2);
    EXPECT_FLOAT_EQ(content->sizeDelta().x, 777.174f);

    engine::Engine::Get().Reset();
    LevelUpScrollRect& given = Make(0, 1, {0.3f, 0.7f});
    // Points given beforehand are kept, except that the first is forced to 0.
    EXPECT_THAT(given.points, ElementsAre(0.f, 0.7f));
    EXPECT_FLOAT_EQ(content->sizeDelta().x, 400.f);  // one tile keeps its size
}

TEST_F(TileRow, TheNearestPointWinsAndTheLowestIndexBreaksATie) {
    LevelUpScrollRect& row = Make(3, 3);
    EXPECT_EQ(row.FindNearest(0.1f), 0);
    // 0.25 lies equally far from 0 and 0.5. A later point must be strictly nearer to win, so index
    // 0 stays.
    EXPECT_EQ(row.FindNearest(0.25f), 0);
    EXPECT_EQ(row.FindNearest(0.3f), 1);
    EXPECT_EQ(row.FindNearest(0.75f), 1);
    EXPECT_EQ(row.FindNearest(2.f), 2);
}

TEST_F(TileRow, TheButtonsStepToTheNeighbourAndWrapAtTheEnds) {
    LevelUpScrollRect& row = Make(3, 3);
    Frames(2);  // the start's snap to point 0 is done
    ASSERT_FALSE(row.LerpH);

    scroll->SetHorizontalNormalizedPosition(0.5f);
    row.MoveToNext();
    // The step is counted from the nearest point: 0.5 is index 1, so the next is index 2, at 1.
    EXPECT_FLOAT_EQ(row.targetH, 1.f);
    // A button step slows the snap from the 100 set at the start to 0.5, which makes the move a
    // visible glide.
    EXPECT_FLOAT_EQ(row.snapSpeed, 0.5f);
    EXPECT_EQ(row.dragStartNearest, 1);
    Frame();
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f + 0.5f / 60.f, 1e-3f);  // at most 0.5 a second
    // Half the range at 0.5 a second takes one second; the rest is margin for the last frame.
    Seconds(1.1);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1.f, 1e-3f);
    EXPECT_FALSE(row.LerpH);

    const float y = content->anchoredPosition().y;
    row.MoveToNext();  // from the last point
    // Wrapping first throws the content far to one side and then glides to the point at the other
    // end.
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 4000.f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, y);
    EXPECT_FLOAT_EQ(row.targetH, 0.f);
    EXPECT_TRUE(row.LerpH);

    // The glide just started is stopped by hand, so the position set next is the one the step is
    // counted from.
    row.LerpH = false;
    scroll->SetHorizontalNormalizedPosition(0.f);
    row.MoveToPrevious();  // from the first point
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -3600.f);
    EXPECT_FLOAT_EQ(row.targetH, 1.f);

    row.LerpH = false;
    scroll->SetHorizontalNormalizedPosition(0.6f);
    row.MoveToPrevious();
    // 0.6 is nearest to index 1, so the previous point is 0, not the 0.5 that lies just to the
    // left.
    EXPECT_FLOAT_EQ(row.targetH, 0.f);

    row.LerpH = false;
    scroll->SetHorizontalNormalizedPosition(0.4f);
    // An unusual speed, to show that snapping back leaves it alone while the two steps set their
    // own.
    row.snapSpeed = 7.f;
    row.SnapBackToSame();
    EXPECT_FLOAT_EQ(row.targetH, 0.5f);
    EXPECT_FLOAT_EQ(row.snapSpeed, 7.f);
    EXPECT_TRUE(row.LerpH);
}

// ---- the panel's slide -------------------------------------------------------------

using Slide = testkit::EngineTest;

TEST_F(Slide, NextScreenGlidesTowardsTwoUnitsLeftOfTheContent) {
    GameObject* slideObject = GameObject::Create("LevelUpSlide");
    GameObject* contentObject = GameObject::Create("ItemsGroupe");
    contentObject->transform().SetPosition({10.f, 3.f, 0.f});
    LevelUpScroll& slide = slideObject->AddComponent<LevelUpScroll>();
    slide.Content = &engine::RectTransform::Of(*contentObject);
    // 60 units a second over frames of 1/60 s.
    slide.snapSpeed = 60.f;  // one unit a frame

    Frames(3);
    EXPECT_TRUE(engine::Vector3::Near(slideObject->transform().position(), {0.f, 0.f, 0.f}));
    EXPECT_EQ(Log::Count("Zove"), 0u);

    // The method is found by its name, so renaming it would break this call without a compile
    // error.
    slideObject->SendMessage("NextScreen");
    Frame();
    const engine::Vector3 goal{8.f, 3.f, 0.f};
    // The way from the origin to (8, 3) is about 8.54 long, and one frame takes 1 off it.
    EXPECT_NEAR(engine::Vector3::Distance(slideObject->transform().position(), goal),
                engine::Vector3::Distance({0.f, 0.f, 0.f}, goal) - 1.f, 1e-3f);
    EXPECT_EQ(slide.target, &contentObject->transform());
    Frames(20);
    EXPECT_TRUE(engine::Vector3::Near(slideObject->transform().position(), goal));
    // One line for each frame since the message, 1 + 20, though the goal is reached after nine:
    // the glide is not switched off on arrival.
    EXPECT_EQ(Log::Count("Zove"), 21u);
    EXPECT_TRUE(slide.zoviDesno);
}

} // namespace
} // namespace leveltest
