/*
 * Ties the three layer numbers to their names, so that looking a layer up either way agrees.
 */
#include "minigames/action/runner/RunnerLayers.h"

#include "engine/physics/LayerMask.h"

void RunnerLayers::Register() {
    engine::LayerMask::SetLayerName(kCollectible, kCollectibleName);
    engine::LayerMask::SetLayerName(kObstacle, kObstacleName);
    engine::LayerMask::SetLayerName(kPowerup, kPowerupName);
}
