#pragma once
#include <vector>

namespace engine {
class RectTransform;
class ScrollRect;
}

// The snapping shared by the strips of pages that steer their scroll view's normalized
// horizontal position (the level-up row and the paged carousels): evenly spaced snap
// points from 0 to 1, the nearest point, a constant-speed snap, and the wrap past either
// end, where the content jumps far out and snaps back to the other end.
class SnapStrip {
public:
    // Where the content jumps to when the strip wraps past its last or its first point.
    static constexpr float kWrapFromLast = 4000.f;
    static constexpr float kWrapFromFirst = -3600.f;

    // `screens` points i / (screens - 1); with one page or none the single point 0.
    static std::vector<float> Points(int screens, float& stepSize);
    // The index of the point nearest to `position`; the lowest index wins a tie, and an
    // empty list gives -1.
    static int Nearest(float position, const std::vector<float>& points);
    // The scroll view's normalized horizontal position (0 without one).
    static float Horizontal(const engine::ScrollRect* scroll);
    // One frame of a snap: the position moves towards `target` by at most speed x frame
    // time; false once it has arrived (the engine's near-equality) or without a scroll view.
    static bool Step(engine::ScrollRect* scroll, float target, float speed);
    // The point after (before) `nearest`; past the last (first) point the content jumps to
    // kWrapFromLast (kWrapFromFirst) and the first (last) point is the target.
    using Target = float (*)(const std::vector<float>& points, int nearest, engine::RectTransform* content);
    static float NextTarget(const std::vector<float>& points, int nearest, engine::RectTransform* content);
    static float PreviousTarget(const std::vector<float>& points, int nearest, engine::RectTransform* content);
    // Sets the content's horizontal anchored position, keeping its vertical one.
    static void PlaceContentAt(engine::RectTransform* content, float x);

private:
    SnapStrip() = delete;
};
