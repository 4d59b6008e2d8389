/*
 * Eases its object towards a tagged target looked up once, on first activation; with no target, or
 * a destroyed one, it stays put.
 */
#include "kitchen/MoveFood.h"

#include "engine/time/Time.h"

void MoveFood::OnEnable() {
    if (found_) return;
    found_ = true;
    Odrediste = engine::GameObject::FindWithTag(kTargetTag);
}

void MoveFood::Update() {
    if (!Odrediste || Odrediste->destroyed()) return;
    const engine::Vector3 at = transform().position();
    transform().SetPosition(engine::Vector3::Lerp(at, Odrediste->transform().position(), kRate * engine::Time::deltaTime()));
}
