/*
 * Collects the renderers under a root and relayers their objects, so objects without a renderer
 * keep their layer.
 */
#include "core/presentation/Helpers.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/Renderer.h"

void Helpers::SetRendererLayerRecursive(engine::GameObject& root, int layer) {
    for (engine::Renderer* r : root.GetComponentsInChildren<engine::Renderer>(true)) r->gameObject().SetLayer(layer);
}
