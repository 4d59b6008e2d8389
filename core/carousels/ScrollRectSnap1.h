#pragma once
#include <vector>

#include "core/carousels/SnapStrip.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {
class RectTransform;
class ScrollRect;
}

// A strip of pages that snaps its scroll view to evenly spaced horizontal positions. The
// page count is read from `CountChilds` 1.6 s after start; a drag of more than half a world
// unit turns the page, wrapping from the last page to the first and back, and the strip
// opens with a short reveal (the routine "Cekaj").
//
// Log lines: "Dvojka", "Trojka", "Cetvorka", "GotovUp" (the reveal's steps);
// "carousel <object>: no page holder to count" (no CountChilds: the page count stays).
class ScrollRectSnap1 : public engine::Behaviour {
public:
    static constexpr float kStartSnapSpeed = 0.5f;
    static constexpr float kNextSnapSpeed = 200.f;  // lands within a frame
    static constexpr float kPreviousSnapSpeed = 0.5f;
    static constexpr float kPageTurnDistance = 0.5f;  // world units of pointer travel
    static constexpr float kHeight = 183.f;

    engine::GameObject* ItemsObject = nullptr;     // shrunk at start, shown at the reveal's end
    engine::GameObject* ContentObject = nullptr;   // not used
    engine::RectTransform* Content = nullptr;      // sized by the page count
    std::vector<float> points;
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
    engine::GameObject* CountChilds = nullptr;  // its children are the pages
    engine::Vector2 startPos{}, endPos{};       // world units

    void Start() override;
    void Update() override;
    void OnBeginDrag(const engine::PointerEvent& e) override;
    void OnEndDrag(const engine::PointerEvent& e) override;

    void MoveToNext();
    void MoveToPrevious();
    void SnapBackToSame();
    // The index of the element nearest to f; the lowest index wins a tie; 0 when empty.
    static int FindNearest(float f, const std::vector<float>& array);
    engine::Routine Cekaj();

    const engine::MethodTable& Methods() const override;

private:
    void BuildPoints();
    void Move(float speed, SnapStrip::Target target);
    engine::Vector2 PointerInWorld() const;
};
