/*
 * Adds to the texture offset by elapsed time, so speed does not depend on frame rate: 0.05 a
 * second makes 1 in 20 seconds.
 */
#include "rooms/camera/ScrollText.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "engine/time/Time.h"

void ScrollText::Update() {
    Offset = Offset + Scroll * engine::Time::deltaTime();
    if (auto* r = GetComponent<engine::Renderer>())
        if (const auto& m = r->material()) m->mainTextureOffset = Offset;
}
