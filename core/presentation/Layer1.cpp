/*
 * Reads `layerr` once at start, so changing it later has no effect.
 */
#include "core/presentation/Layer1.h"

#include "core/presentation/SortingOrder.h"
#include "engine/gfx/ParticleSystemRenderer.h"

void Layer1::Start() { SetSortingOrder<engine::ParticleSystemRenderer>(gameObject(), layerr); }
