/*
 * Runs a snapping strip that opens on a page chosen by kojBroj. OnEnable rebuilds the points from
 * screens and calls GoToThird, which picks the opening target; the next and previous buttons go
 * through Move. These set targetH and raise akn, and Update glides until SnapStrip::Step returns
 * false. GoToThird and Move also play the swipe sound.
 */
#include "core/carousels/ScrollRectSnap2.h"

#include "core/carousels/ScrollRectSnap1.h"
#include "core/carousels/SnapStrip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace {
constexpr const char* kNoSwipeSound = ": no swipe sound";
}

void ScrollRectSnap2::OnEnable() {
    scroll = GetComponent<engine::ScrollRect>();
    if (scroll) scroll->inertia = true;
    tacke = SnapStrip::Points(screens, stepSize);
    dragStartNearest = FindNearest(SnapStrip::Horizontal(scroll), tacke);
    snapSpeed = kStartSnapSpeed;
    targetH = tacke.front();
    akn = true;
    // Replaces the speed and target set just above, and plays the swipe sound on each enable.
    GoToThird();
}

void ScrollRectSnap2::Update() {
    if (akn) akn = SnapStrip::Step(scroll, targetH, snapSpeed);
}

void ScrollRectSnap2::PlaySwipe() {
    // A missing source or clip costs a warning and the sound; the callers carry on with the move.
    if (!Click || !Swipe) {
        engine::Log::Warning("carousel " + gameObject().name() + kNoSwipeSound);
        return;
    }
    Click->SetClip(Swipe);
    Click->Play();
}

// The content is taken from the scroll view rather than from a field of its own, and is null when
// there is no scroll view.
engine::RectTransform* ScrollRectSnap2::ContentRect() const { return scroll ? scroll->content : nullptr; }

void ScrollRectSnap2::GoToThird() {
    PlaySwipe();
    if (tacke.empty()) return;
    dragStartNearest = FindNearest(SnapStrip::Horizontal(scroll), tacke);
    snapSpeed = kMoveSnapSpeed;
    // The number is grouped in sixes: 15 opens the last point, 9 the one after the first, and 4,
    // like anything outside 7 to 18, the first.
    if (kojBroj >= 13 && kojBroj <= 18) {
        // Puts the content where a wrap from the first page would put it, before aiming at the
        // last point.
        SnapStrip::PlaceContentAt(ContentRect(), SnapStrip::kWrapFromFirst);
        targetH = tacke.back();
    } else if (kojBroj >= 7 && kojBroj <= 12) {
        // The second page, or with a single page a wrap back onto it.
        targetH = SnapStrip::NextTarget(tacke, 0, ContentRect());
    } else {
        targetH = tacke.front();
    }
    akn = true;
}

// The sound comes first, so a press is heard even when there are no points to move between.
void ScrollRectSnap2::Move(SnapStrip::Target target) {
    PlaySwipe();
    if (tacke.empty()) return;
    // The start page is looked up from the present scroll position, so a press during a glide
    // counts from the page nearest at that moment.
    dragStartNearest = FindNearest(SnapStrip::Horizontal(scroll), tacke);
    snapSpeed = kMoveSnapSpeed;
    targetH = target(tacke, dragStartNearest, ContentRect());
    akn = true;
}

void ScrollRectSnap2::MoveToNext() { Move(SnapStrip::NextTarget); }

void ScrollRectSnap2::MoveToPrevious() { Move(SnapStrip::PreviousTarget); }

void ScrollRectSnap2::SnapBackToSame() {
    if (tacke.empty()) return;
    // Returns silently to the nearest point at the speed already set, kMoveSnapSpeed once the
    // strip has been enabled.
    targetH = tacke[static_cast<std::size_t>(FindNearest(SnapStrip::Horizontal(scroll), tacke))];
    akn = true;
}

// Shares the rule of ScrollRectSnap1, including 0 for an empty list, which is why the callers test
// tacke before indexing.
int ScrollRectSnap2::FindNearest(float f, const std::vector<float>& array) { return ScrollRectSnap1::FindNearest(f, array); }

const engine::MethodTable& ScrollRectSnap2::Methods() const {
    // GoToThird is listed as well, so it can be called by name to reopen the page after kojBroj
    // has changed.
    static const engine::MethodTable table = engine::MethodTable::Of<ScrollRectSnap2>(Behaviour::Methods())
                                                 .Add("MoveToNext", &ScrollRectSnap2::MoveToNext)
                                                 .Add("MoveToPrevious", &ScrollRectSnap2::MoveToPrevious)
                                                 .Add("SnapBackToSame", &ScrollRectSnap2::SnapBackToSame)
                                                 .Add("GoToThird", &ScrollRectSnap2::GoToThird);
    return table;
}
