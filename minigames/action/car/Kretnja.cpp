/*
 * Drives the oncoming objects and keeps one following another. Update reads the shared speed anew
 * each frame, so a speed-up also reaches objects already on the road. Removal goes through
 * CallUpNext first, so an object that never reached the call-up line still gets its successor.
 */
#include "minigames/action/car/Kretnja.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "minigames/action/car/CarControl.h"

void Kretnja::Update() {
    const engine::Vector3 at = transform().position();
    transform().SetPosition(
        engine::Vector3::MoveTowards(at, {at.x, kEndY, at.z}, CarControl::SpeedPr * engine::Time::deltaTime()));
}

bool Kretnja::IsOncoming(const engine::GameObject& o) {
    return o.CompareTag(CarControl::kEnemyTag) || o.CompareTag(CarControl::kCoinTag) || o.CompareTag(CarControl::kDiamondTag);
}

void Kretnja::CallUpNext() {
    if (calledUp_) return;
    // Set before the message goes out, so crossing the line and being removed later ask for one
    // object, not two.
    calledUp_ = true;
    engine::GameObject::SendMessageTo(CarControl::kObject, CarControl::kCreate);
}

// `part` may be a child carrying the collider, so the search climbs to the Kretnja and the whole
// object goes.
void Kretnja::Remove(engine::GameObject& part) {
    Kretnja* oncoming = part.GetComponentInParent<Kretnja>();
    if (!oncoming) {
        engine::GameObject::Destroy(&part);
        return;
    }
    oncoming->CallUpNext();
    engine::GameObject::Destroy(&oncoming->gameObject());
}
