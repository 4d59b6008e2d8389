#pragma once
#include <vector>

#include "core/carousels/SnapStrip.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {
class RectTransform;
class ScrollRect;
}

// The level-up panel's row of item tiles: a scroll view that snaps to evenly spaced
// horizontal positions, with next and previous buttons that wrap around.
class LevelUpScrollRect : public engine::Behaviour {
public:
    // The content's size for two and for three tiles.
    static constexpr float kWidthTwoTiles = 777.174f;
    static constexpr float kWidthThreeTiles = 1166.174f;
    static constexpr float kHeight = 183.f;
    // Where the content jumps to when the row wraps past its last or its first point.
    static constexpr float kWrapFromLast = SnapStrip::kWrapFromLast;
    static constexpr float kWrapFromFirst = SnapStrip::kWrapFromFirst;
    static constexpr float kStartSnapSpeed = 100.f;
    static constexpr float kButtonSnapSpeed = 0.5f;

    engine::RectTransform* ContentObject = nullptr;  // its children are the tiles
    std::vector<float> points;                        // snap positions, normalized horizontal
    int screens = 1;
    float snapSpeed = 0.f;
    float inertiaCutoffMagnitude = 0.f;  // not used
    float stepSize = 0.f;
    engine::ScrollRect* scroll = nullptr;
    bool LerpH = false;
    float targetH = 0.f;
    bool snapInH = true;  // not used
    bool LerpV = false;   // not used
    float targetV = 0.f;  // not used
    bool snapInV = true;  // not used
    int dragStartNearest = 0;
    engine::Vector2 startPos{}, endPos{};  // not used

    void Start() override;
    void Update() override;

    // Buttons of the row.
    void MoveToNext();
    void MoveToPrevious();
    void SnapBackToSame();

    // The index of the point nearest to `position`; the lowest index wins a tie, and an
    // empty list gives -1.
    int FindNearest(float position) const;
    const engine::MethodTable& Methods() const override;

private:
    float Horizontal() const;
};
