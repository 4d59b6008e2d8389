/*
 * Runs a strip of pages that snaps to evenly spaced points. Start launches the routine Cekaj,
 * which hides the items, counts the pages, builds the points, sizes the content and reveals the
 * items. Buttons and drags then choose a target from the point nearest to the current scroll
 * position, and Update glides there while LerpH is up. Moves are ignored until the points exist.
 */
#include "core/carousels/ScrollRectSnap1.h"

#include "core/carousels/SnapStrip.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/time/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace {
constexpr const char* kCekaj = "Cekaj";
constexpr const char* kTwoPages = "Dvojka";
constexpr const char* kThreePages = "Trojka";
constexpr const char* kPagesCounted = "Cetvorka";
constexpr const char* kRevealed = "GotovUp";
constexpr const char* kNoPageHolder = ": no page holder to count";
}

void ScrollRectSnap1::Start() {
    scroll = GetComponent<engine::ScrollRect>();
    if (scroll) scroll->inertia = true;
    StartCoroutine(kCekaj);
}

// Derives the points from the current page count and sends the strip to the first one. It has to
// run again whenever screens changes.
void ScrollRectSnap1::BuildPoints() {
    points = SnapStrip::Points(screens, stepSize);
    dragStartNearest = FindNearest(SnapStrip::Horizontal(scroll), points);
    snapSpeed = kStartSnapSpeed;
    targetH = points.front();
    LerpH = true;
}

// The waits add up: pages are counted at 1.6 s, points built at 1.8 s, the content sized and shown
// at 4.4 s, and the last log line written at 5.1 s, each a little later by frame timing.
engine::Routine ScrollRectSnap1::Cekaj() {
    // A zero scale hides the items while the object itself stays active.
    if (ItemsObject) ItemsObject->transform().SetLocalScale({0, 0, 0});
    co_await engine::Seconds(1.6f);
    if (CountChilds)
        screens = CountChilds->transform().childCount();
    else
        engine::Log::Warning("carousel " + gameObject().name() + kNoPageHolder);
    co_await engine::Seconds(0.2f);
    BuildPoints();
    co_await engine::Seconds(2.6f);
    if (Content) {
        // Other page counts keep the content's size from the scene.
        if (screens == 2) {
            Content->SetSizeDelta({900.f, kHeight});
            engine::Log::Info(kTwoPages);
        } else if (screens == 3) {
            Content->SetSizeDelta({1450.f, kHeight});
            engine::Log::Info(kThreePages);
        } else if (screens == 4) {
            Content->SetSizeDelta({1900.f, kHeight});
        }
    }
    if (screens >= 1) {
        engine::Log::Info(kPagesCounted);
        // Builds the points a second time because the content may just have been resized; the
        // strip is sent back to the first page before the items appear.
        BuildPoints();
    }
    if (ItemsObject) ItemsObject->transform().SetLocalScale({1, 1, 1});
    co_await engine::Seconds(0.7f);
    engine::Log::Info(kRevealed);
}

void ScrollRectSnap1::Update() {
    if (LerpH) LerpH = SnapStrip::Step(scroll, targetH, snapSpeed);
}

void ScrollRectSnap1::Move(float speed, SnapStrip::Target target) {
    if (points.empty()) return;  // not counted yet
    // The start is where the strip is now, not where it was heading. With points 0, 0.5 and 1, a
    // press at 0.2 counts from the first page, a press at 0.3 from the second.
    dragStartNearest = FindNearest(SnapStrip::Horizontal(scroll), points);
    snapSpeed = speed;
    targetH = target(points, dragStartNearest, Content);
    LerpH = true;
}

void ScrollRectSnap1::MoveToNext() { Move(kNextSnapSpeed, SnapStrip::NextTarget); }

void ScrollRectSnap1::MoveToPrevious() { Move(kPreviousSnapSpeed, SnapStrip::PreviousTarget); }

void ScrollRectSnap1::SnapBackToSame() {
    if (points.empty()) return;
    // The speed of the last move still applies: 200 after a next, 0.5 after a previous.
    targetH = points[static_cast<std::size_t>(FindNearest(SnapStrip::Horizontal(scroll), points))];
    LerpH = true;
}

int ScrollRectSnap1::FindNearest(float f, const std::vector<float>& array) {
    const int nearest = SnapStrip::Nearest(f, array);
    // Turns the -1 of an empty list into 0, so the result does not reveal an empty list; callers
    // that index with it check for points first.
    return nearest < 0 ? 0 : nearest;
}

engine::Vector2 ScrollRectSnap1::PointerInWorld() const {
    const engine::Camera* cam = engine::Camera::main();
    // Without a main camera both ends of a drag read as (0, 0), so the drag has no length and
    // snaps back.
    if (!cam) return {};
    const engine::Vector3 w = cam->ScreenToWorldPoint(engine::Input::mousePosition());
    return {w.x, w.y};
}

void ScrollRectSnap1::OnBeginDrag(const engine::PointerEvent&) { startPos = PointerInWorld(); }

void ScrollRectSnap1::OnEndDrag(const engine::PointerEvent&) {
    endPos = PointerInWorld();
    // The length includes vertical travel, while x alone gives the direction. From x 2.0 to x 1.2
    // at the same height is 0.8, leftwards, so the next page comes; a length of exactly 0.5 snaps
    // back.
    if (engine::Vector2::Distance(startPos, endPos) > kPageTurnDistance) {
        if (startPos.x > endPos.x)
            MoveToNext();
        else if (startPos.x < endPos.x)
            MoveToPrevious();
    } else {
        SnapBackToSame();
    }
    startPos = {};
    endPos = {};
}

const engine::MethodTable& ScrollRectSnap1::Methods() const {
    // Start launches the routine by name, so its entry must carry the same name; kCekaj serves
    // both places.
    static const engine::MethodTable table = engine::MethodTable::Of<ScrollRectSnap1>(Behaviour::Methods())
                                                 .Add("MoveToNext", &ScrollRectSnap1::MoveToNext)
                                                 .Add("MoveToPrevious", &ScrollRectSnap1::MoveToPrevious)
                                                 .Add("SnapBackToSame", &ScrollRectSnap1::SnapBackToSame)
                                                 .AddRoutine(kCekaj, &ScrollRectSnap1::Cekaj);
    return table;
}
