#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

// The rectangle of a UI element, placed in the rectangle of its parent.
//
// The anchors are fractions of the parent's rectangle (min = max: a point; apart: the
// element stretches with the parent); the pivot is a fraction of the element's own
// rectangle. The element's size is the anchors' share of the parent's size plus
// sizeDelta; its pivot sits anchoredPosition away from the anchor reference point (the
// point between the anchors at the pivot's fractions).
//
// The object's Transform local position is where the pivot sits in the parent's space, so
// moving the transform moves the element and anchoredPosition follows. Changing an
// element's size, anchors or pivot keeps its anchoredPosition and those of every element
// inside it. A root canvas covers the screen; screen rectangles follow the local scales
// from there down and ignore rotation. An element whose parent has no RectTransform is
// placed by its Transform's world position.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    // The object's RectTransform, added when it has none.
    static RectTransform& Of(GameObject& object);

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    // Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);
    // The lower left corner from the lower left anchor, and the upper right corner from the
    // upper right anchor. Setting one moves that corner alone: the size and the anchored
    // position change, the other corner stays.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // The element's rectangle in its own space: (0, 0) is the pivot.
    Rect rect() const;
    // The element's rectangle on the screen, in pixels from the bottom left.
    Rect WorldRect() const;
    // Screen pixels per unit of this element's own space, and of its parent's space (the
    // units of anchoredPosition).
    Vector2 WorldScale() const;
    Vector2 ParentScale() const;

    // The parent's RectTransform that this one is placed in; none for a root canvas.
    RectTransform* parentRect() const;
    bool isRootCanvas() const;

private:
    struct Placement {
        Vector2 origin;  // the pivot on the screen
        Vector2 scale;   // screen pixels per local unit
    };
    Placement Place() const;
    Vector2 AnchorReference() const;
    // Runs `change` and then puts this element and every element inside it back at their
    // anchored positions.
    void ChangeKeepingPlacement(const std::function<void()>& change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.f, 100.f};
};

} // namespace engine
