/*
 * Computes snap points and moves a scroll view towards one of them. It holds no state: the caller
 * keeps the list from Points, finds its place with Nearest, picks a goal with NextTarget or
 * PreviousTarget, and calls Step each frame until it returns false.
 */
#include "core/carousels/SnapStrip.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

std::vector<float> SnapStrip::Points(int screens, float& stepSize) {
    if (screens <= 1) {
        // One page (or none) has no step between points.
        stepSize = 0.f;
        return {0.f};
    }
    // Five screens give a step of 0.25 and the points 0, 0.25, 0.5, 0.75 and 1.
    stepSize = 1.f / static_cast<float>(screens - 1);
    std::vector<float> points;
    for (int i = 0; i < screens; ++i) points.push_back(static_cast<float>(i) * stepSize);
    return points;
}

int SnapStrip::Nearest(float position, const std::vector<float>& points) {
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

float SnapStrip::Horizontal(const engine::ScrollRect* scroll) { return scroll ? scroll->horizontalNormalizedPosition() : 0.f; }

bool SnapStrip::Step(engine::ScrollRect* scroll, float target, float speed) {
    if (!scroll) return false;
    // MoveTowards does not pass the target; at speed 5 and a 0.02 s frame the position changes by
    // at most 0.1.
    const float h = engine::Mathf::MoveTowards(Horizontal(scroll), target, speed * engine::Time::deltaTime());
    scroll->SetHorizontalNormalizedPosition(h);
    return !engine::Mathf::Approximately(h, target);
}

// The list must not be empty, since front() and back() need an element. With a single point both
// directions wrap and return that point.
float SnapStrip::NextTarget(const std::vector<float>& points, int nearest, engine::RectTransform* content) {
    if (nearest + 1 < static_cast<int>(points.size())) return points[static_cast<std::size_t>(nearest + 1)];
    PlaceContentAt(content, kWrapFromLast);
    return points.front();
}

float SnapStrip::PreviousTarget(const std::vector<float>& points, int nearest, engine::RectTransform* content) {
    if (nearest > 0) return points[static_cast<std::size_t>(nearest - 1)];
    PlaceContentAt(content, kWrapFromFirst);
    return points.back();
}

void SnapStrip::PlaceContentAt(engine::RectTransform* content, float x) {
    if (content) content->SetAnchoredPosition({x, content->anchoredPosition().y});
}
