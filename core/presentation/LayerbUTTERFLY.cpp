/*
 * Sets order and sorting layer together, once, on the skinned mesh renderer.
 */
#include "core/presentation/LayerbUTTERFLY.h"

#include "core/presentation/SortingOrder.h"
#include "engine/gfx/SkinnedMeshRenderer.h"

void LayerbUTTERFLY::Start() { SetSortingOrder<engine::SkinnedMeshRenderer>(gameObject(), 10, "fire"); }
