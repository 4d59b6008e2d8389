#include "core/LevelUpScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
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
        // One screen has no step between points: it is the single point 0.
        stepSize = screens > 1 ? 1.f / static_cast<float>(screens - 1) : 0.f;
        points.clear();
        for (int i = 0; i < screens; ++i) points.push_back(static_cast<float>(i) * stepSize);
    }

    if (ContentObject) {
        screens = ContentObject->gameObject().transform().childCount();
        if (screens == 3) ContentObject->SetSizeDelta({kWidthThreeTiles, kHeight});
        if (screens == 2) ContentObject->SetSizeDelta({kWidthTwoTiles, kHeight});
    }
    dragStartNearest = FindNearest(Horizontal());
    snapSpeed = kStartSnapSpeed;
    LerpH = true;
}

void LevelUpScrollRect::Update() {
    if (!LerpH || !scroll) return;
    const float h = engine::Mathf::MoveTowards(Horizontal(), targetH, snapSpeed * engine::Time::deltaTime());
    scroll->SetHorizontalNormalizedPosition(h);
    if (engine::Mathf::Approximately(h, targetH)) LerpH = false;
}

void LevelUpScrollRect::MoveToNext() {
    const int nearest = FindNearest(Horizontal());
    if (nearest < 0) return;
    dragStartNearest = nearest;
    snapSpeed = kButtonSnapSpeed;
    if (nearest < static_cast<int>(points.size()) - 1) {
        targetH = points[static_cast<std::size_t>(nearest + 1)];
    } else {
        PlaceContentAt(kWrapFromLast);
        targetH = points.front();
    }
    LerpH = true;
}

void LevelUpScrollRect::MoveToPrevious() {
    const int nearest = FindNearest(Horizontal());
    if (nearest < 0) return;
    dragStartNearest = nearest;
    snapSpeed = kButtonSnapSpeed;
    if (nearest > 0) {
        targetH = points[static_cast<std::size_t>(nearest - 1)];
    } else {
        PlaceContentAt(kWrapFromFirst);
        targetH = points.back();
    }
    LerpH = true;
}

void LevelUpScrollRect::SnapBackToSame() {
    const int nearest = FindNearest(Horizontal());
    if (nearest < 0) return;
    targetH = points[static_cast<std::size_t>(nearest)];
    LerpH = true;
}

int LevelUpScrollRect::FindNearest(float position) const {
    int best = -1;
    float bestDistance = 0.f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float d = std::fabs(points[i] - position);
        if (best < 0 || d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

float LevelUpScrollRect::Horizontal() const { return scroll ? scroll->horizontalNormalizedPosition() : 0.f; }

void LevelUpScrollRect::PlaceContentAt(float x) {
    if (!ContentObject) return;
    ContentObject->SetAnchoredPosition({x, ContentObject->anchoredPosition().y});
}

const engine::MethodTable& LevelUpScrollRect::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<LevelUpScrollRect>(Behaviour::Methods())
                                                 .Add("MoveToNext", &LevelUpScrollRect::MoveToNext)
                                                 .Add("MoveToPrevious", &LevelUpScrollRect::MoveToPrevious)
                                                 .Add("SnapBackToSame", &LevelUpScrollRect::SnapBackToSame);
    return table;
}
