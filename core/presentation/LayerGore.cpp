/*
 * Reaches the canvas through the image on the same object; if either is missing, nothing changes.
 */
#include "core/presentation/LayerGore.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

void LayerGore::Start() {
    const auto* image = GetComponent<engine::Image>();
    if (engine::Canvas* canvas = image ? image->canvas() : nullptr) canvas->sortingOrder = kOrder;
}
