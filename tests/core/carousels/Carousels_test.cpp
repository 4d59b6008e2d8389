/*
 * Drives three page carousels on a real scroll view and checks where they come to rest. A shared
 * base builds the canvas, view, content and pages, and each derived fixture adds its own carousel
 * and fills in its fields before the carousel first runs. The tests then act through public calls,
 * drags and button presses, step the engine's clock, and read back the page, the target and the
 * content's position. Because slides and reveals take time, the number of seconds stepped is part
 * of what is checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/carousels/ScrollRectSnap1.h"
#include "core/carousels/ScrollRectSnap2.h"
#include "core/carousels/ScrollSnapRect2.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiPress.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A scroll view 200 x 100 on a canvas, its content holding `pages` pages.
class CarouselTest : public testkit::EngineTest {
protected:
    GameObject* canvas = nullptr;
    GameObject* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;

    // Creates the pages before a derived fixture adds its carousel, so they are in place when it
    // starts. Unrestricted movement matters because some tests expect the content far outside the
    // view, at -3600 or 4000, where clamping would pull it back.
    void MakeView(int pages) {
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        view = GameObject::Create("View", canvas);
        RectTransform::Of(*view).SetSizeDelta({200, 100});
        GameObject* c = GameObject::Create("Content", view);
        content = &RectTransform::Of(*c);
        for (int i = 0; i < pages; ++i) RectTransform::Of(*GameObject::Create("Page" + std::to_string(i), c)).SetSizeDelta({200, 100});
        scroll = &view->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->vertical = false;
        scroll->movementType = ScrollRect::MovementType::Unrestricted;
    }
    // The name is what counts: Selected() recognises a lit marker by its image's spriteName.
    static std::shared_ptr<Sprite> Look(const std::string& name) {
        auto s = Sprite::Create(std::make_shared<Texture2D>(2, 2));
        s->SetName(name);
        return s;
    }
};

// --- the ring of five pages ------------------------------------------------------------

class Ring : public CarouselTest {
protected:
    ScrollSnapRect2* ring = nullptr;
    std::vector<Image*> markers;

    // Pages 1 to 5 are the real ones; 0 is a ghost of 5 and 6 a ghost of 1. The fields must be set
    // before the closing Frame(), in which the ring starts up and reads them. Without markers the
    // icon row still exists, but both sprites stay unset.
    void Build(bool withMarkers = true, int markerCount = 7) {
        MakeView(7);
        markers.clear();
        GameObject* icons = GameObject::Create("Icons", canvas);
        for (int i = 0; i < markerCount; ++i) markers.push_back(&GameObject::Create("M" + std::to_string(i), icons)->AddComponent<Image>());
        ring = &view->AddComponent<ScrollSnapRect2>();
        ring->decelerationRate = 30.f;  // a slide ends well within the ghost pages' 0.22 s
        ring->pageSelectionIcons = &icons->transform();
        if (withMarkers) {
            ring->unselectedPage = Look("off");
            ring->selectedPage = Look("on");
        }
        Frame();
    }
    float X() const { return content->anchoredPosition().x; }
    // The content x that shows page i: 600, 400, ... -600.
    static float PageX(int i) { return 600.f - 200.f * static_cast<float>(i); }
    // Gives -1 when no marker is lit and also when several are, so comparing it with a page proves
    // that exactly one marker is on.
    int Selected() const {
        int n = 0, at = -1;
        for (std::size_t i = 0; i < markers.size(); ++i)
            if (markers[i]->spriteName == "on") {
                ++n;
                at = static_cast<int>(i);
            }
        return n == 1 ? at : -1;
    }
    // One second outlasts both the slide and the 0.22 s wait on a ghost page.
    void Settle() { Seconds(1.0); }
    // A drag of `distance` content units towards the next page, lasting `seconds`.
    void DragBy(float distance, double seconds) {
        PointerEvent e;
        ring->OnBeginDrag(e);
        ring->OnDrag(e);
        // The pointer events carry no positions, so the content is moved by hand. The next page
        // lies at a lower x, hence the minus: 80 from page 3 (x = 0) leaves the content at -80.
        content->SetAnchoredPosition({X() - distance, 0});
        // The whole duration passes in one step between begin and end, which is how the ring tells
        // a fast swipe from a slow drag.
        engine().Step(seconds);
        ring->OnEndDrag(e);
    }
};

TEST_F(Ring, OpensOnTheGhostOfTheLastPageWithItsMarker) {
    Build();
    EXPECT_EQ(ring->currentPage(), 0);
    EXPECT_FLOAT_EQ(X(), PageX(0));
    EXPECT_EQ(Selected(), 5);
    // There is nothing before page 0, so the ring stays there. After a full second the opening
    // ghost has still not been exchanged for page 5.
    ring->PreviousScreen();
    Settle();
    EXPECT_EQ(ring->currentPage(), 0);
    ring->NextScreen();
    Settle();
    EXPECT_EQ(ring->currentPage(), 1);
    EXPECT_FLOAT_EQ(X(), PageX(1));
    EXPECT_FALSE(ring->sliding());
}

TEST_F(Ring, TheButtonsWrapThroughTheGhostPagesToTheRealTwin) {
    Build();
    ring->SetPage(5);
    ring->NextScreen();
    EXPECT_EQ(ring->currentPage(), 6);
    EXPECT_EQ(Selected(), 1);  // at once
    // The two waits bracket the 0.22 s delay: at 0.2 s the ring still stands on ghost 6, and at
    // 0.25 s it has jumped to page 1, from x = -600 to x = 400. The marker changed at the press,
    // so the jump itself alters none.
    Seconds(0.2);
    EXPECT_EQ(ring->currentPage(), 6);
    Seconds(0.05);
    EXPECT_EQ(ring->currentPage(), 1);
    EXPECT_FLOAT_EQ(X(), PageX(1));

    ring->PreviousScreen();
    EXPECT_EQ(ring->currentPage(), 0);
    EXPECT_EQ(Selected(), 5);
    Seconds(0.25);
    EXPECT_EQ(ring->currentPage(), 5);
    EXPECT_FLOAT_EQ(X(), PageX(5));
    EXPECT_EQ(Selected(), 5);
}

TEST_F(Ring, OnlyAShortFastSwipeOverTheThresholdTurnsThePage) {
    struct Case {
        float distance;
        double seconds;
        int page;  // from page 3, with a threshold of 50 units
    };
    // The threshold is exclusive, so 50 units exactly turn nothing. The slow drag of 80 falls back
    // to the nearest page: at x = -80, page 3 is 80 away and page 4 is 120 away.
    for (const Case c : {Case{80, 0.1, 4}, Case{-80, 0.1, 2}, Case{80, 0.35, 3}, Case{50, 0.1, 3}, Case{-50, 0.1, 3}}) {
        SCOPED_TRACE(std::to_string(c.distance) + " in " + std::to_string(c.seconds));
        // Each case gets a fresh engine. The framework still calls SetUp and TearDown around the
        // whole test, so both have to bear repeated calls.
        SetUp();
        Build();
        ring->fastSwipeThresholdDistance = 50;
        ring->SetPage(3);
        DragBy(c.distance, c.seconds);
        Settle();
        EXPECT_EQ(ring->currentPage(), c.page);
        TearDown();
    }
}

TEST_F(Ring, ASwipeOfAWholePageIsNoFastSwipe) {
    Build(false);
    ring->SetPage(5);
    DragBy(150, 0.1);  // fast: through the ghost to page 1
    Settle();
    EXPECT_EQ(ring->currentPage(), 1);
    ring->SetPage(5);
    // Page 5 lies at x = -400, so 200 more puts the content at -600, exactly on ghost 6. The swipe
    // must be shorter than the page width of 200 to count as fast, as the 150 above does.
    DragBy(200, 0.1);  // a full page: the nearest page, the ghost, where it stays
    Settle();
    EXPECT_EQ(ring->currentPage(), 6);
}

// Shows the two ways of reaching a ghost apart: a slow drag that ends on one leaves the ring there
// when no markers are shown, while NextScreen from page 5 still goes on to page 1.
TEST_F(Ring, WithoutMarkersASlowDragStaysOnAGhostPageButButtonsStillWrap) {
    Build(false);
    EXPECT_FALSE(ring->showPageSelection());
    ring->SetPage(5);
    DragBy(200, 0.5);  // slow: the nearest page is the ghost 6
    Settle();
    EXPECT_EQ(ring->currentPage(), 6);
    ring->SetPage(5);
    ring->NextScreen();
    Settle();
    EXPECT_EQ(ring->currentPage(), 1);
}

TEST_F(Ring, AMarkerRowOfTheWrongSizeChangesNoMarker) {
    // The row needs one marker for each of the seven pages, ghosts included. With five the ring
    // turns marker display off as a whole instead of lighting some of them, and paging carries on.
    Build(true, 5);
    EXPECT_FALSE(ring->showPageSelection());
    ring->NextScreen();
    Settle();
    EXPECT_EQ(ring->currentPage(), 1);
    for (const Image* m : markers) EXPECT_TRUE(m->spriteName.empty());
}

TEST_F(Ring, ASlowDragOntoAGhostJumpsToItsTwinWithMarkers) {
    Build();
    ring->SetPage(1);
    // Page 1 lies at x = 400, so dragging back by 200 lands on ghost 0 at 600. With markers shown
    // even a slow drag then jumps: still 0 after 0.04 s, page 5 after 0.24 s.
    DragBy(-200, 0.5);
    Seconds(0.04);
    EXPECT_EQ(ring->currentPage(), 0);
    Seconds(0.2);
    EXPECT_EQ(ring->currentPage(), 5);
    EXPECT_FLOAT_EQ(X(), PageX(5));
}

TEST_F(Ring, TheNextAndPreviousButtonsAreWiredAtCreation) {
    MakeView(7);
    auto& next = GameObject::Create("Next", canvas)->AddComponent<Button>();
    auto& prev = GameObject::Create("Prev", canvas)->AddComponent<Button>();
    ring = &view->AddComponent<ScrollSnapRect2>();
    // The button objects are assigned after AddComponent, so the wiring has to happen in the
    // Frame() below. Setting them later would leave the presses without effect.
    ring->nextButton = &next.gameObject();
    ring->prevButton = &prev.gameObject();
    Frame();
    ASSERT_TRUE(UiPress(next.gameObject()));
    ASSERT_TRUE(UiPress(next.gameObject()));
    EXPECT_EQ(ring->currentPage(), 2);
    ASSERT_TRUE(UiPress(prev.gameObject()));
    EXPECT_EQ(ring->currentPage(), 1);
}

TEST_F(Ring, TheNearestPageOfTwoEquallyNearIsTheLower) {
    Build();
    // Pages 2 and 3 lie at x = 200 and 0, so x = 100 is exactly 100 from both.
    content->SetAnchoredPosition({(PageX(2) + PageX(3)) / 2, 0});
    EXPECT_EQ(ring->GetNearestPage(), 2);
}

TEST_F(Ring, GoToPageButtonsAndTheirTwins) {
    Build();
    const std::pair<const char*, int> buttons[] = {{"SpecScreen", 4}, {"SpecScreen2", 3}, {"SpecScreen3", 1}, {"SpecScreen4", 5},
                                                   {"SpecScreen5", 2}, {"PozStr", 4},      {"PozStr2", 3},     {"PozStr3", 1},
                                                   {"PozStr4", 5},     {"PozStr5", 2}};
    for (const auto& [name, page] : buttons) {
        // The methods are found by name at run time, so renaming one breaks no build, only this
        // test. The targets are all real pages, so no jump to a twin follows and the page still
        // holds after Settle().
        view->SendMessage(name);
        Settle();
        EXPECT_EQ(ring->currentPage(), page) << name;
        EXPECT_FLOAT_EQ(X(), PageX(page)) << name;
        EXPECT_EQ(Selected(), page) << name;
    }
}

// --- the snapping strips ---------------------------------------------------------------

class Strip : public CarouselTest {
protected:
    ScrollRectSnap1* snap = nullptr;
    GameObject* items = nullptr;
    GameObject* holder = nullptr;

    // The reveal counts the children of the holder, not the content's pages, so both get the same
    // number here. The content's 700 x 50 is a starting size that shows whether the reveal has
    // replaced it.
    void Build(int pages) {
        MakeView(pages);
        items = GameObject::Create("Items");
        holder = GameObject::Create("Holder");
        for (int i = 0; i < pages; ++i) GameObject::Create("P", holder);
        content->SetSizeDelta({700, 50});
        snap = &view->AddComponent<ScrollRectSnap1>();
        snap->ItemsObject = items;
        snap->Content = content;
        snap->CountChilds = holder;
    }
};

TEST_F(Strip, TheRevealCountsThePagesAndSizesTheContentByTheirCount) {
    struct Case {
        int pages;
        Vector2 size;
        const char* line;  // besides "Cetvorka"
    };
    // Two, three and four pages each have a width of their own; five have none and keep the
    // starting 700 x 50. "Cetvorka" is logged for every count.
    for (const Case c : {Case{2, {900, 183}, "Dvojka"}, Case{3, {1450, 183}, "Trojka"}, Case{4, {1900, 183}, nullptr},
                         Case{5, {700, 50}, nullptr}}) {
        SCOPED_TRACE(c.pages);
        SetUp();
        Build(c.pages);
        Frame();
        EXPECT_EQ(items->transform().localScale().x, 0.f);
        // The waits follow the reveal: the snap points exist by 1.85 s, the content is sized and
        // the items are at full scale by 4.45 s, and "GotovUp" comes between then and 5.2 s.
        Seconds(1.85);
        EXPECT_EQ(static_cast<int>(snap->points.size()), c.pages);
        EXPECT_FLOAT_EQ(snap->points.back(), 1.f);
        Seconds(2.6);
        EXPECT_EQ(content->sizeDelta(), c.size);
        EXPECT_TRUE(Log::Contains("Cetvorka"));
        if (c.line) {
            EXPECT_TRUE(Log::Contains(c.line));
        }
        EXPECT_EQ(items->transform().localScale().x, 1.f);
        EXPECT_FALSE(Log::Contains("GotovUp"));
        Seconds(0.75);
        EXPECT_TRUE(Log::Contains("GotovUp"));
        TearDown();
    }
}

TEST_F(Strip, OnePageIsTheSinglePointZeroAndNoHolderKeepsTheSceneCount) {
    Build(1);
    Seconds(2.0);
    // A lone page has no spacing to divide the range by, so its point is 0 and not the usual last
    // value of 1.
    EXPECT_EQ(snap->points, std::vector<float>{0.f});
    SetUp();
    Build(3);
    // With no holder the count set in `screens` stands: two points result, although the content
    // has three pages.
    snap->CountChilds = nullptr;
    snap->screens = 2;
    Seconds(2.0);
    EXPECT_TRUE(Log::Contains("carousel View: no page holder to count"));
    EXPECT_EQ(snap->points.size(), 2u);
}

TEST_F(Strip, TheButtonsWrapByJumpingTheContentFarOut) {
    Build(3);
    snap->MoveToNext();  // before the pages are counted: nothing to snap to
    EXPECT_FALSE(snap->LerpH);
    // Lets the whole reveal finish, after which the points are 0, 0.5 and 1.
    Seconds(5.2);
    scroll->SetHorizontalNormalizedPosition(0.f);
    // Going back from the first page puts the content at -3600 and aims for the last point; going
    // on from the last page mirrors this with 4000 and point 0. The position is read before any
    // frame runs, since a frame could already slide it.
    snap->MoveToPrevious();
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -3600.f);
    EXPECT_FLOAT_EQ(snap->targetH, 1.f);
    scroll->SetHorizontalNormalizedPosition(1.f);
    snap->MoveToNext();
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 4000.f);
    EXPECT_FLOAT_EQ(snap->targetH, 0.f);
    EXPECT_FLOAT_EQ(snap->snapSpeed, 200.f);
    scroll->SetHorizontalNormalizedPosition(0.f);
    snap->MoveToNext();
    EXPECT_FLOAT_EQ(snap->targetH, 0.5f);
}

TEST_F(Strip, ADragOfMoreThanHalfAUnitTurnsThePageElseItSnapsBack) {
    Application::SetScreenSize(100, 100);
    GameObject* cam = GameObject::Create("Cam");
    cam->SetTag(Camera::kMainCameraTag);
    auto& c = cam->AddComponent<Camera>();
    c.SetOrthographic(true);  // 10 units across 100 pixels
    cam->transform().SetPosition({0, 0, -10});
    Build(3);
    Seconds(5.2);
    scroll->SetHorizontalNormalizedPosition(0.5f);
    // The drag events are empty, so the carousel has to take the pointer's place from Input. That
    // is why a frame follows each push before the drag call. The strip is put back on its middle
    // page afterwards so that every drag starts from point 0.5.
    const auto drag = [&](float fromX, float toX) {
        Input::PushPointerDown({fromX, 50});
        Frame();
        snap->OnBeginDrag({});
        Input::PushPointerMove({toX, 50});
        Frame();
        snap->OnEndDrag({});
        Input::PushPointerUp({toX, 50});
        Frame();
        scroll->SetHorizontalNormalizedPosition(0.5f);
    };
    drag(60, 50);  // 1 unit to the left: the next page
    EXPECT_FLOAT_EQ(snap->targetH, 1.f);
    drag(40, 50);  // to the right: the previous page
    EXPECT_FLOAT_EQ(snap->targetH, 0.f);
    drag(50, 54);  // 0.4 units: back to the nearest
    EXPECT_FLOAT_EQ(snap->targetH, 0.5f);
    // The start point is cleared when a drag ends, so the next one measures from its own
    // beginning.
    EXPECT_EQ(snap->startPos, Vector2{});
}

TEST(StripNearest, TheLowerIndexWinsATieAndAnEmptyListGivesZero) {
    // 0.25 and 0.75 lie exactly halfway between two points and are exact as floats, so these are
    // true ties. An empty list also gives 0, which is then no valid index, so a caller has to
    // check for points first.
    EXPECT_EQ(ScrollRectSnap1::FindNearest(0.25f, {0.f, 0.5f, 1.f}), 0);
    EXPECT_EQ(ScrollRectSnap1::FindNearest(0.8f, {0.f, 0.5f, 1.f}), 2);
    EXPECT_EQ(ScrollRectSnap1::FindNearest(0.3f, {}), 0);
    EXPECT_EQ(ScrollRectSnap2::FindNearest(0.75f, {0.f, 0.5f, 1.f}), 1);
}

class ButtonStrip : public CarouselTest {
protected:
    ScrollRectSnap2* snap = nullptr;
    AudioSource* click = nullptr;

    // The view is switched off while the fields are filled in, because the carousel picks its page
    // on being enabled. Switching it on last makes that happen once, with everything set.
    void Build(int screens, int kojBroj, bool withSound = true) {
        MakeView(screens);
        view->SetActive(false);
        snap = &view->AddComponent<ScrollRectSnap2>();
        snap->screens = screens;
        snap->kojBroj = kojBroj;
        content->SetSizeDelta({700, 50});
        click = &GameObject::Create("Click")->AddComponent<AudioSource>();
        snap->Click = click;
        if (withSound) snap->Swipe = AudioClip::Create("swipe", 4410, 1, 44100);
        view->SetActive(true);
    }
};

TEST_F(ButtonStrip, EachEnablingGoesToThePageItsItemNumberPicks) {
    struct Case {
        int screens, kojBroj;
        float target;
        float contentX;  // 0: not moved
    };
    // With four screens the points are 0, 1/3, 2/3 and 1. 15 wraps backwards to the last point and
    // 9 goes one page on. With a single screen that same step wraps, since the first page is also
    // the last, so the content goes to 4000.
    for (const Case c : {Case{4, 0, 0.f, 0.f}, Case{4, 15, 1.f, -3600.f}, Case{4, 9, 1.f / 3.f, 0.f}, Case{1, 9, 0.f, 4000.f},
                         Case{4, 19, 0.f, 0.f}}) {
        SCOPED_TRACE(std::to_string(c.screens) + "/" + std::to_string(c.kojBroj));
        SetUp();
        Build(c.screens, c.kojBroj);
        EXPECT_FLOAT_EQ(snap->targetH, c.target);
        EXPECT_FLOAT_EQ(content->anchoredPosition().x, c.contentX);
        EXPECT_FLOAT_EQ(snap->snapSpeed, 5.f);
        // The swipe sounds exactly once on enabling, also for the numbers that leave the content
        // where it is.
        ASSERT_EQ(click->playLog().size(), 1u);
        EXPECT_EQ(click->playLog()[0].clip, "swipe");
        TearDown();
    }
}

TEST_F(ButtonStrip, MovesPlayTheSwipeAndWithoutItGoOnSilently) {
    // The audio source exists but has no clip to play. The missing clip is logged, and the wrap to
    // the last page goes ahead as usual.
    Build(3, 0, false);
    EXPECT_TRUE(Log::Contains("carousel View: no swipe sound"));
    scroll->SetHorizontalNormalizedPosition(0.f);
    snap->MoveToPrevious();
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -3600.f);
    EXPECT_FLOAT_EQ(snap->targetH, 1.f);
    EXPECT_TRUE(click->playLog().empty());
}

} // namespace
