/*
 * Sets the order once and leaves the mesh's sorting layer as it was.
 */
#include "core/presentation/Layer2.h"

#include "core/presentation/SortingOrder.h"
#include "engine/gfx/MeshRenderer.h"

void Layer2::Start() { SetSortingOrder<engine::MeshRenderer>(gameObject(), 10); }
