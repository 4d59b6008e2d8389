/*
 * One call at start; an object lacking a particle renderer stays unchanged.
 */
#include "core/presentation/Layer.h"

#include "core/presentation/SortingOrder.h"
#include "engine/gfx/ParticleSystemRenderer.h"

void Layer::Start() { SetSortingOrder<engine::ParticleSystemRenderer>(gameObject(), 500); }
