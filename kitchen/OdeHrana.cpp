/*
 * Reads the goal's position once in Awake, so the object heads for a fixed spot even if the point
 * moves later.
 */
#include "kitchen/OdeHrana.h"

#include "engine/time/Time.h"

void OdeHrana::Awake() {
    if (const engine::GameObject* point = engine::GameObject::FindAny(kTarget)) PozicijaHranaOde = point->transform().position();
}

void OdeHrana::Update() {
    transform().SetPosition(engine::Vector3::MoveTowards(transform().position(), PozicijaHranaOde, speed * engine::Time::deltaTime()));
}
