/*
 * Looks up its goal once at the start, then closes part of the remaining gap each frame, so it
 * slows down near the end.
 */
#include "kitchen/MoveFoodDole.h"

#include "engine/time/Time.h"

void MoveFoodDole::Start() { Odrediste = engine::GameObject::FindWithTag(kTargetTag); }

void MoveFoodDole::Update() {
    if (!Odrediste || Odrediste->destroyed()) return;
    engine::Vector3 target = Odrediste->transform().position();
    target.y += kAbove;
    transform().SetPosition(engine::Vector3::Lerp(transform().position(), target, kRate * engine::Time::deltaTime()));
}
