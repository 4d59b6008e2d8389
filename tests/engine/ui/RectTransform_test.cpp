/*
 * Checks how anchors, pivot, size delta and anchored position combine into a rectangle on a 1080 x
 * 1920 screen. Elements are built under a root canvas, changed through their setters or the plain
 * transform, and read back with WorldRect, whose x and y are the lower left corner. Later tests
 * change something further up, such as the parent's scale, the parent's size or the screen size,
 * and check that the children follow.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/platform/Application.h"

using namespace engine;
using uitest::UiTest;

namespace {

using RectTransforms = UiTest;

// Compares with a tolerance of a thousandth of a pixel, as scaling and fractional anchors leave
// rounding errors.
void ExpectRect(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.width, want.width, 1e-3f);
    EXPECT_NEAR(got.height, want.height, 1e-3f);
}

TEST_F(RectTransforms, RootCanvasCoversTheScreen) {
    GameObject* canvas = MakeCanvas("Canvas");
    ExpectRect(RectTransform::Of(*canvas).WorldRect(), {0, 0, 1080, 1920});
    // The position is that of the pivot, here the middle: half of 1080 and half of 1920.
    EXPECT_EQ(canvas->transform().position(), Vector3(540, 960, 0));
}

TEST_F(RectTransforms, ScreenRectFollowsAnchorsPivotAndSize) {
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Rect screen;
    };
    // The size is the anchor span plus sizeDelta, and the pivot sits at the anchor plus the
    // anchored position. For the upper right case the pivot is at (1080 - 10, 1920 - 10), and
    // taking off 200 x 100 gives (870, 1810). With a margin, the width is 1080 - 20 = 1060, and
    // the centred pivot leaves 10 on each side.
    const Case cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, {440, 910, 200, 100}},
        {"offset from the centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, -50}, {200, 100}, {540, 860, 200, 100}},
        {"upper right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {200, 100}, {870, 1810, 200, 100}},
        {"lower left, pivot centre", {0, 0}, {0, 0}, {.5f, .5f}, {100, 50}, {200, 100}, {0, 0, 200, 100}},
        {"stretched with a margin", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}, {10, 20, 1060, 1880}},
        {"stretched across the top", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 150}, {0, 1770, 1080, 150}},
    };
    GameObject* canvas = MakeCanvas("Canvas");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* o = GameObject::Create(c.what, canvas);
        auto& rt = RectTransform::Of(*o);
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.SetPivot(c.pivot);
        rt.SetSizeDelta(c.sizeDelta);
        rt.SetAnchoredPosition(c.anchored);
        ExpectRect(rt.WorldRect(), c.screen);
        // Reading the value back shows that working out the rectangle did not alter it.
        EXPECT_EQ(rt.anchoredPosition(), c.anchored);
    }
}

TEST_F(RectTransforms, NestedElementsFollowTheirParentsPlaceAndScale) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* panel = MakeElement("Panel", canvas, {100, 200, 400, 300});
    GameObject* child = MakeElement("Child", panel, {10, 20, 50, 50});
    ExpectRect(RectTransform::Of(*child).WorldRect(), {110, 220, 50, 50});

    panel->transform().SetLocalScale({2, 2, 1});  // the panel grows about its pivot (lower left)
    // The child's offset doubles with its size: 100 + 2 * 10 = 120 and 200 + 2 * 20 = 240.
    ExpectRect(RectTransform::Of(*child).WorldRect(), {120, 240, 100, 100});

    panel->transform().SetLocalScale({0, 0, 0});
    EXPECT_EQ(RectTransform::Of(*child).WorldRect().width, 0.f);
}

TEST_F(RectTransforms, MovingTheTransformMovesTheElement) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* o = MakeElement("O", canvas, {100, 100, 50, 50});
    o->transform().Translate({30, -20, 0});
    // The move is written back into the anchored position: 100 + 30 and 100 - 20.
    EXPECT_EQ(RectTransform::Of(*o).anchoredPosition(), Vector2(130, 80));
    ExpectRect(RectTransform::Of(*o).WorldRect(), {130, 80, 50, 50});
}

TEST_F(RectTransforms, ResizingAParentKeepsItsChildrenAtTheirAnchors) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* panel = GameObject::Create("Panel", canvas);
    auto& prt = RectTransform::Of(*panel);
    prt.SetSizeDelta({400, 400});
    GameObject* corner = GameObject::Create("Corner", panel);
    auto& crt = RectTransform::Of(*corner);
    crt.SetAnchors({1, 1}, {1, 1});
    crt.SetPivot({1, 1});
    crt.SetSizeDelta({50, 50});
    crt.SetAnchoredPosition({-5, -5});

    // One side grows and the other shrinks, so a corner that kept its old place would be wrong on
    // both axes.
    prt.SetSizeDelta({600, 200});
    EXPECT_EQ(crt.anchoredPosition(), Vector2(-5, -5));
    const Rect p = prt.WorldRect(), c = crt.WorldRect();
    // Measured against the panel's own edges, so the check does not depend on where the panel
    // lies.
    EXPECT_FLOAT_EQ(c.xMax(), p.xMax() - 5);
    EXPECT_FLOAT_EQ(c.yMax(), p.yMax() - 5);
}

TEST_F(RectTransforms, OffsetsMoveOneCornerFromItsAnchorAndLeaveTheOther) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* panel = MakeElement("Panel", canvas, {100, 100, 400, 200});
    GameObject* o = GameObject::Create("Inset", panel);
    auto& rt = RectTransform::Of(*o);
    rt.SetAnchors({0, 0}, {1, 1});  // stretched over the panel
    // An uneven pivot makes the test stricter: moving one corner changes the size, so the anchored
    // position has to shift by a different share on each axis. Here it becomes -3 + 0.25 * 3 =
    // -2.25 across.
    rt.SetPivot({0.25f, 0.75f});
    rt.SetSizeDelta({0, 0});
    rt.SetAnchoredPosition({0, 0});

    rt.SetOffsetMin({-3, 25.7f});
    EXPECT_NEAR(rt.offsetMin().x, -3, 1e-3f);
    EXPECT_NEAR(rt.offsetMin().y, 25.7f, 1e-3f);
    // The panel spans 100 to 500 and 100 to 300. The left edge goes to 97 and the lower one to
    // 125.7, while the right and upper edges stay, giving 403 x 174.3.
    ExpectRect(rt.WorldRect(), {97, 125.7f, 403, 174.3f});

    rt.SetOffsetMax({5, -6.3f});
    EXPECT_NEAR(rt.offsetMax().x, 5, 1e-3f);
    EXPECT_NEAR(rt.offsetMax().y, -6.3f, 1e-3f);
    // The right edge is now 505 and the upper one 293.7, so the size is 505 - 97 = 408 by 293.7 -
    // 125.7 = 168.
    ExpectRect(rt.WorldRect(), {97, 125.7f, 408, 168});  // the lower left corner stayed
}

TEST_F(RectTransforms, ANewScreenSizeReachesTheCanvasAndWhatIsAnchoredToIt) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* o = GameObject::Create("TopRight", canvas);
    auto& rt = RectTransform::Of(*o);
    rt.SetAnchors({1, 1}, {1, 1});
    rt.SetPivot({1, 1});
    rt.SetSizeDelta({100, 100});
    rt.SetAnchoredPosition({0, 0});

    Application::SetScreenSize(720, 1280);
    // The rectangles are read after a frame has run with the new size.
    Frame();
    ExpectRect(RectTransform::Of(*canvas).WorldRect(), {0, 0, 720, 1280});
    // The corner is now (720, 1280), less the element's 100 x 100.
    ExpectRect(rt.WorldRect(), {620, 1180, 100, 100});
}

} // namespace
