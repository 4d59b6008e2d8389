#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

// Space kept free inside a layout group's rectangle.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Places the shown children of its object (those with a RectTransform), in sibling order,
// once a frame after LateUpdate. Laid-out children are anchored at the group's upper left
// corner. The groups differ in how they place them (Horizontal-, Vertical- and
// GridLayoutGroup).
class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children now.
    virtual void Apply() = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Lays out every enabled group on a shown object.
    static void LayoutAll();
    // Forgets the groups (the engine's reset has disabled them all).
    static void Reset();

protected:
    // The children to place, in sibling order.
    std::vector<RectTransform*> LaidOutChildren() const;
    // Puts `child` with its upper left corner `fromLeft`, `fromTop` inside the group's
    // rectangle, at the given size.
    void Place(RectTransform& child, float fromLeft, float fromTop, float width, float height) const;
    // Fractions (0, 0.5 or 1) of the free space before the block, across and down.
    float AlignX() const;
    float AlignY() const;
    // Places the children one after the other, each at its own size, `spacing` apart: along
    // the width (a row) or down the height (a column), each aligned across by childAlignment.
    void PlaceInLine(float spacing, bool horizontal);
};

} // namespace engine
