/*
 * Eases the camera toward the arrow in x and y while one is set, keeping its own z.
 */
#include "minigames/action/bow/camMovement.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

void camMovement::Update() {
    engine::GameObject* followed = arrow.get();
    if (!followed) return;
    const engine::Vector3 at = transform().position();
    const engine::Vector3 to = followed->transform().position();
    // A frame of 0.02 s closes 2% of the gap.
    const float t = engine::Time::deltaTime();
    transform().SetPosition({engine::Mathf::Lerp(at.x, to.x, t), engine::Mathf::Lerp(at.y, to.y, t), at.z});
}

void camMovement::resetCamera() { transform().SetPosition({0, 0, kRestZ}); }
