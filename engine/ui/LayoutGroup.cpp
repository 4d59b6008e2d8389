/*
 * Keeps a list of the enabled layout groups and has each place its children when LayoutAll runs. A
 * derived Apply picks positions from LaidOutChildren and the alignment fractions, then hands each
 * child to Place, which turns distances from the upper left corner into anchors, size and anchored
 * position.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
std::vector<LayoutGroup*>& enabledGroups() {
    static std::vector<LayoutGroup*> list;
    return list;
}
} // namespace

void LayoutGroup::Awake() { RectTransform::Of(gameObject()); }
void LayoutGroup::OnEnable() { enabledGroups().push_back(this); }
// The list holds plain pointers, so a group has to leave it here before it goes away.
void LayoutGroup::OnDisable() { std::erase(enabledGroups(), this); }

void LayoutGroup::LayoutAll() {
    // Works on a copy, so a group enabled or disabled during an Apply does not upset the loop.
    // Groups run in the order they were enabled.
    const std::vector<LayoutGroup*> list = enabledGroups();
    for (LayoutGroup* g : list)
        if (!g->destroyed() && g->isActiveAndEnabled()) g->Apply();
}

void LayoutGroup::Reset() { enabledGroups().clear(); }

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> out;
    for (const auto& child : gameObject().children()) {
        if (child->destroyed() || !child->activeInHierarchy()) continue;
        if (auto* rt = child->GetComponent<RectTransform>()) out.push_back(rt);
    }
    return out;
}

void LayoutGroup::Place(RectTransform& child, float fromLeft, float fromTop, float width, float height) const {
    // The anchors go first: once they are a single point, the size delta is the child's full size.
    child.SetAnchors({0.f, 1.f}, {0.f, 1.f});
    child.SetSizeDelta({width, height});
    const Vector2 pv = child.pivot();
    // Converts the upper left corner to the pivot, with y negated because it grows upwards here. A
    // 100 x 40 child with a central pivot, 10 from the left and 20 from the top, gets (60, -40).
    child.SetAnchoredPosition({fromLeft + pv.x * width, -(fromTop + (1.f - pv.y) * height)});
}

float LayoutGroup::AlignX() const {
    switch (childAlignment) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter: return 0.5f;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight: return 1.f;
    default: return 0.f;
    }
}

float LayoutGroup::AlignY() const {
    switch (childAlignment) {
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight: return 0.5f;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight: return 1.f;
    default: return 0.f;
    }
}

void LayoutGroup::PlaceInLine(float spacing, bool horizontal) {
    const RectTransform* own = gameObject().GetComponent<RectTransform>();
    if (!own) return;
    const std::vector<RectTransform*> children = LaidOutChildren();
    if (children.empty()) return;
    const Rect r = own->rect();
    const float freeW = r.width - padding.left - padding.right;
    const float freeH = r.height - padding.top - padding.bottom;
    // One gap fewer than children; the early return for an empty list keeps size() - 1 from
    // wrapping round.
    float total = spacing * static_cast<float>(children.size() - 1);
    for (const RectTransform* c : children) total += horizontal ? c->rect().width : c->rect().height;
    // Three children 50 wide with spacing 10 total 170; centred in a free width of 200 they start
    // 15 after the left padding. A line longer than the free space gives a negative offset and
    // overflows.
    float along = horizontal ? padding.left + (freeW - total) * AlignX() : padding.top + (freeH - total) * AlignY();
    for (RectTransform* c : children) {
        // Read before Place replaces the anchors, so a stretched child keeps the size it has now.
        const Vector2 size = c->rect().size();
        if (horizontal) {
            Place(*c, along, padding.top + (freeH - size.y) * AlignY(), size.x, size.y);
            along += size.x + spacing;
        } else {
            Place(*c, padding.left + (freeW - size.x) * AlignX(), along, size.x, size.y);
            along += size.y + spacing;
        }
    }
}

} // namespace engine
