#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void VerticalLayoutGroup::Apply() {
    const RectTransform* own = gameObject().GetComponent<RectTransform>();
    if (!own) return;
    const std::vector<RectTransform*> children = LaidOutChildren();
    if (children.empty()) return;
    const Rect r = own->rect();
    const float freeW = r.width - padding.left - padding.right;
    const float freeH = r.height - padding.top - padding.bottom;
    float total = spacing * static_cast<float>(children.size() - 1);
    for (const RectTransform* c : children) total += c->rect().height;
    float y = padding.top + (freeH - total) * AlignY();
    for (RectTransform* c : children) {
        const Vector2 size = c->rect().size();
        Place(*c, padding.left + (freeW - size.x) * AlignX(), y, size.x, size.y);
        y += size.y + spacing;
    }
}

} // namespace engine
