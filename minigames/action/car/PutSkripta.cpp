/*
 * Scrolls the road's texture while a run is on. The offset comes from the total game time: at 10 s
 * and speed 0.5 it is -5. Awake resets Speed because a static outlives the scene.
 */
#include "minigames/action/car/PutSkripta.h"

#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "engine/time/Time.h"
#include "minigames/action/car/CarControl.h"

void PutSkripta::Awake() { Speed = kStartSpeed; }

void PutSkripta::Update() {
    if (!CarControl::CanPlay) return;
    auto* road = GetComponent<engine::Renderer>();
    if (!road || !road->material()) return;
    road->material()->mainTextureOffset = {0, -engine::Time::time() * Speed};
}
