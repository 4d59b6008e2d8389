/*
 * Answers whether a graphic is showing and whether a screen point hits it, looking up its
 * rectangle and canvas afresh on each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

bool Graphic::isDrawn() const {
    if (!isActiveAndEnabled()) return false;
    const Canvas* c = canvas();
    return c && c->isDrawn();
}

bool Graphic::Raycast(Vector2 p) const {
    if (!raycastTarget || !isDrawn()) return false;
    const RectTransform* rt = rectTransform();
    if (!rt) return false;
    const Rect r = rt->WorldRect();
    // An empty or inverted rectangle takes no hits, whatever Contains would say of its edges.
    return r.width > 0.f && r.height > 0.f && r.Contains(p);
}

void Graphic::Awake() { RectTransform::Of(gameObject()); }

} // namespace engine
