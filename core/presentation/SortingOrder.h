#pragma once
#include <string>

#include "engine/core/GameObject.h"

// Puts the renderer of type R on `object` at `order` in the draw order (and on `layer`
// when one is given); an object without one is left alone.
template <class R>
void SetSortingOrder(engine::GameObject& object, int order, const char* layer = nullptr) {
    R* renderer = object.GetComponent<R>();
    if (!renderer) return;
    renderer->sortingOrder = order;
    if (layer) renderer->sortingLayerName = layer;
}
