#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalLayoutGroup::Apply() {
    const RectTransform* own = gameObject().GetComponent<RectTransform>();
    if (!own) return;
    const std::vector<RectTransform*> children = LaidOutChildren();
    if (children.empty()) return;
    const Rect r = own->rect();
    const float freeW = r.width - padding.left - padding.right;
    const float freeH = r.height - padding.top - padding.bottom;
    float total = spacing * static_cast<float>(children.size() - 1);
    for (const RectTransform* c : children) total += c->rect().width;
    float x = padding.left + (freeW - total) * AlignX();
    for (RectTransform* c : children) {
        const Vector2 size = c->rect().size();
        Place(*c, x, padding.top + (freeH - size.y) * AlignY(), size.x, size.y);
        x += size.x + spacing;
    }
}

} // namespace engine
