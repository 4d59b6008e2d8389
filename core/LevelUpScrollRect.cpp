/*
 * Snaps a row of tiles to one of a list of horizontal positions. Start prepares the points and the
 * content's width, the button methods pick a target from the point nearest to the current scroll
 * position, and Update moves the view there. They share targetH, snapSpeed and LerpH: a method
 * sets the target, then raises LerpH, which stays up until SnapStrip::Step returns false.
 */
#include "core/LevelUpScrollRect.h"

#include "core/carousels/SnapStrip.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

void LevelUpScrollRect::Start() {
    scroll = GetComponent<engine::ScrollRect>();
    if (scroll) scroll->inertia = true;

    if (screens <= 0) {
        // The points stay as the scene gave them, beginning at the left edge.
        if (points.empty())
            points.push_back(0.f);
        else
            points[0] = 0.f;
    } else {
        points = SnapStrip::Points(screens, stepSize);
    }

    if (ContentObject) {
        // The tile count picks the content's width; a count other than 2 or 3 leaves the size as
        // the scene gave it.
        screens = ContentObject->gameObject().transform().childCount();
        if (screens == 3) ContentObject->SetSizeDelta({kWidthThreeTiles, kHeight});
        if (screens == 2) ContentObject->SetSizeDelta({kWidthTwoTiles, kHeight});
    }
    dragStartNearest = FindNearest(Horizontal());
    snapSpeed = kStartSnapSpeed;
    // Start sets no target, so the first snap goes to targetH as it stands, 0 unless something
    // else has set it.
    LerpH = true;
}

void LevelUpScrollRect::Update() {
    if (LerpH && scroll) LerpH = SnapStrip::Step(scroll, targetH, snapSpeed);
}

void LevelUpScrollRect::MoveToNext() {
    const int nearest = FindNearest(Horizontal());
    // FindNearest gives -1 when there are no points; leaving here keeps that value from being used
    // as an index and leaves a running snap alone.
    if (nearest < 0) return;
    dragStartNearest = nearest;
    snapSpeed = kButtonSnapSpeed;
    // The content goes along because wrapping past the last point also moves the content itself.
    targetH = SnapStrip::NextTarget(points, nearest, ContentObject);
    LerpH = true;
}

void LevelUpScrollRect::MoveToPrevious() {
    const int nearest = FindNearest(Horizontal());
    if (nearest < 0) return;
    dragStartNearest = nearest;
    snapSpeed = kButtonSnapSpeed;
    targetH = SnapStrip::PreviousTarget(points, nearest, ContentObject);
    LerpH = true;
}

void LevelUpScrollRect::SnapBackToSame() {
    const int nearest = FindNearest(Horizontal());
    if (nearest < 0) return;
    // The speed is left unchanged: 100 after Start, 0.5 once a next or previous button has been
    // used.
    targetH = points[static_cast<std::size_t>(nearest)];
    LerpH = true;
}

int LevelUpScrollRect::FindNearest(float position) const { return SnapStrip::Nearest(position, points); }

float LevelUpScrollRect::Horizontal() const { return SnapStrip::Horizontal(scroll); }

const engine::MethodTable& LevelUpScrollRect::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<LevelUpScrollRect>(Behaviour::Methods())
                                                 .Add("MoveToNext", &LevelUpScrollRect::MoveToNext)
                                                 .Add("MoveToPrevious", &LevelUpScrollRect::MoveToPrevious)
                                                 .Add("SnapBackToSame", &LevelUpScrollRect::SnapBackToSame);
    return table;
}
