/*
 * Steps an object toward the x of a marker found by name at Start, and stays put without one.
 */
#include "minigames/arcade/donut/MovePrepreka.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "minigames/arcade/donut/MainManager1.h"

void MovePrepreka::Start() { target = engine::GameObject::Find(TargetName()); }

bool MovePrepreka::Moving() const { return MainManager1::CanPlay; }

void MovePrepreka::Update() {
    if (!target || !Moving()) return;
    const engine::Vector3 at = transform().position();
    // Only x follows the marker: the height is kept, so the gap stays where it was spawned.
    const engine::Vector3 to{target->transform().position().x, at.y, 0};
    transform().SetPosition(engine::Vector3::MoveTowards(at, to, speed * engine::Time::deltaTime()));
}
