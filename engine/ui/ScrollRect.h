#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

// A scroll view: dragging moves `content` inside the viewport (the scroll view's own
// rectangle unless `viewport` is set), along the directions switched on.
//
// The normalized position says where the content stands: 0 shows its left (bottom) edge
// at the viewport's, 1 its right (top) edge at the viewport's. It goes outside 0-1 while
// an elastic scroll view is dragged past an edge or springs back. A content no larger
// than the viewport along a direction counts as the viewport's size there, grown away
// from its pivot.
//
// After a drag the content keeps its velocity (inertia), which falls to decelerationRate
// of itself each second and stops below one unit per second. An elastic scroll view
// pulled past an edge gives way less the further it goes and springs back in about
// `elasticity` seconds once released; a clamped one never leaves its bounds. Movement
// runs in LateUpdate on unscaled time. onValueChanged runs with the normalized position
// in each LateUpdate that finds it changed.
class ScrollRect : public Behaviour {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    // Set by the scene; one whose object has been destroyed counts as none.
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    UiEvent<Vector2> onValueChanged;

    // In content units (of the content's parent) per second.
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    Vector2 normalizedPosition() const { return {NormalizedAxis(0), NormalizedAxis(1)}; }
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return NormalizedAxis(0); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(0, v); }
    float verticalNormalizedPosition() const { return NormalizedAxis(1); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(1, v); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    void OnInstantiated(const CloneMap& map) override;

private:
    // Remembers the object of a field's element, to notice when it is gone.
    struct Watch {
        const RectTransform* seen = nullptr;
        std::weak_ptr<int> alive;
    };
    static RectTransform* Live(RectTransform* field, Watch& watch);
    RectTransform* LiveContent() const { return Live(content, contentWatch_); }
    RectTransform* LiveViewport() const { return Live(viewport, viewportWatch_); }

    struct Bounds {
        Rect view;     // on the screen
        Rect content;  // on the screen, at least the viewport's size
    };
    bool GetBounds(Bounds& out) const;
    // Screen pixels the content must move to be back inside the viewport, were it moved
    // by `delta` screen pixels.
    Vector2 Offset(const Bounds& b, Vector2 delta) const;
    float NormalizedAxis(int axis) const;
    void SetNormalizedAxis(int axis, float value);
    // Moves the content along the directions switched on.
    void MoveContentTo(Vector2 anchored);

    Vector2 velocity_{};
    bool dragging_ = false;
    Vector2 contentStart_{};
    Vector2 pointerStart_{};
    Vector2 prevPosition_{};
    Vector2 prevNormalized_{};
    bool hasPrev_ = false;
    mutable Watch contentWatch_, viewportWatch_;
};

} // namespace engine
