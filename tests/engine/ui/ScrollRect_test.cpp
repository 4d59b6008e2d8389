/*
 * Drives a horizontal scroll view with pointer events and checks where its content ends up. Build
 * makes the view and its content, then tests drag across it or set the normalized position or
 * velocity, and run frames so that inertia and the spring can act. Results are read as the
 * content's anchored x, which is 0 at the left end and goes negative as the view scrolls right, or
 * as the normalized position from 0 to 1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;
using testkit::EventLog;
using uitest::UiTest;
using ::testing::ElementsAre;

namespace {

// Records the drag callbacks in order, to show that ScrollRect does not keep them from other
// components on its object.
struct DragListener : Behaviour {
    void OnBeginDrag(const PointerEvent&) override { EventLog::Add("begin"); }
    void OnDrag(const PointerEvent&) override { EventLog::Add("drag"); }
    void OnEndDrag(const PointerEvent&) override { EventLog::Add("end"); }
};

// A horizontal strip: a 400 x 200 view at (100, 100) over a content `width` wide.
class Scrolling : public UiTest {
protected:
    // The scroll range is `width` less the view's 400, so a width of 1200 gives 800 and x runs
    // from 0 to -800. Call this first in each test, as the pointers below are null until then.
    void Build(float width) {
        canvas = MakeCanvas("Canvas");
        view = MakeImage("Scroll", canvas, {100, 100, 400, 200});
        scroll = &view->AddComponent<ScrollRect>();
        content = &RectTransform::Of(*MakeImage("Content", view, {0, 0, width, 200}));
        scroll->content = content;
        scroll->vertical = false;
    }
    float X() const { return content->anchoredPosition().x; }

    GameObject* canvas = nullptr;
    GameObject* view = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(Scrolling, DraggingMovesTheContentWithThePointerAlongItsDirection) {
    Build(1200);
    scroll->inertia = false;
    view->AddComponent<DragListener>();
    std::vector<Vector2> changes;
    scroll->onValueChanged.AddListener([&](Vector2 p) { changes.push_back(p); });

    Drag({400, 200}, {200, 260}, 4);
    EXPECT_FLOAT_EQ(X(), -200.f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.f);  // not vertical
    // 200 of the 800 hidden units have been scrolled: 0.25.
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.25f);
    ASSERT_FALSE(changes.empty());
    EXPECT_FLOAT_EQ(changes.back().x, 0.25f);
    // Other drag handlers on the scroll view hear the same drag.
    EXPECT_THAT(EventLog::events(), ElementsAre("begin", "drag", "drag", "drag", "drag", "end"));
    Frames(30);
    EXPECT_FLOAT_EQ(X(), -200.f);  // no inertia: it stays
}

TEST_F(Scrolling, NormalizedPositionPlacesTheContent) {
    Build(1200);
    // 1.5 is past the end on purpose: the setter places the content at -1200 without clamping it.
    for (float v : {0.f, 0.25f, 1.f, 1.5f}) {
        scroll->SetHorizontalNormalizedPosition(v);
        EXPECT_FLOAT_EQ(X(), -800.f * v) << v;
        EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), v);
    }
}

TEST_F(Scrolling, PulledPastTheEndItGivesWayAndSpringsBack) {
    Build(1200);
    scroll->SetHorizontalNormalizedPosition(1.f);
    Input::PushPointerDown({400, 200});
    Frame();
    // The content starts at its right end, and the pointer pulls it 300 further in three moves
    // while staying down.
    for (int i = 1; i <= 3; ++i) {
        Input::PushPointerMove({400.f - 100.f * static_cast<float>(i), 200});
        Frame();
    }
    // How far the content went past its end at x = -800.
    const float pulled = -800.f - X();
    EXPECT_GT(pulled, 0.f);
    EXPECT_LT(pulled, 300.f);  // less than the pointer went
    EXPECT_GT(scroll->horizontalNormalizedPosition(), 1.f);

    Input::PushPointerUp({100, 200});
    Frames(6);
    EXPECT_GT(X(), -800.f - pulled);  // on its way back
    for (int i = 0; i < 60; ++i) {
        Frame();
        // More negative than -800 means still pulled past the end; a larger x would mean the
        // spring overshot into the content.
        EXPECT_LE(X(), -800.f + 1e-3f) << "frame " << i;  // never springs past the end
    }
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1.f, 1e-4f);
    EXPECT_EQ(scroll->velocity(), Vector2{});
}

TEST_F(Scrolling, AClampedViewNeverLeavesItsBounds) {
    Build(1200);
    scroll->movementType = ScrollRect::MovementType::Clamped;
    // Dragging right from the left end would open a gap before the content, which Clamped does not
    // allow.
    Drag({200, 200}, {500, 200}, 3);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.f);
    Frames(10);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.f);
}

TEST_F(Scrolling, AfterAFlingTheContentGlidesOnAndSlowsToAStop) {
    Build(3000);
    // The range is 2600, so the content starts at -1300 with plenty of room to glide on.
    scroll->SetHorizontalNormalizedPosition(0.5f);
    Drag({400, 200}, {250, 200}, 3);
    const float released = X();
    float speed = std::fabs(scroll->velocity().x);
    // Stops the test here if the release gave no speed, since the glide checks below need one.
    ASSERT_GT(speed, 100.f);
    for (int i = 0; i < 20; ++i) {
        const float before = X();
        Frame();
        EXPECT_LT(X(), before) << "frame " << i;  // still gliding left
        const float now = std::fabs(scroll->velocity().x);
        EXPECT_LT(now, speed) << "frame " << i;
        speed = now;
    }
    Seconds(6);
    // Exactly zero: the glide comes to a real end and does not just fade towards it.
    EXPECT_EQ(scroll->velocity(), Vector2{});
    const float rest = X();
    Frames(5);
    EXPECT_FLOAT_EQ(X(), rest);
    EXPECT_LT(rest, released - 100.f);
    EXPECT_GT(scroll->horizontalNormalizedPosition(), 0.5f);
    // It stopped short of the end, so friction halted it and not the edge.
    EXPECT_LT(scroll->horizontalNormalizedPosition(), 1.f);
}

TEST_F(Scrolling, ContentThatIsGoneLeavesAnIdleScrollView) {
    Build(1200);
    // With a speed still set, the next frame has motion to apply although the content is gone.
    scroll->SetVelocity({-500, 0});
    // `content` in the fixture is not cleared by this, so the rest of the test asks only the
    // scroll view and does not call X().
    GameObject::Destroy(&content->gameObject());
    Frame();
    Drag({400, 200}, {200, 200}, 3);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.f);
    // Nothing to compare: the call just has to get through without content.
    scroll->SetHorizontalNormalizedPosition(0.5f);
}

} // namespace
