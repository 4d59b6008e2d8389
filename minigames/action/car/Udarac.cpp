/*
 * Asks for the next oncoming object when one crosses the line. A Kretnja asks once at most; a
 * tagged object without one messages the controller directly.
 */
#include "minigames/action/car/Udarac.h"

#include "engine/physics/Collider2D.h"
#include "minigames/action/car/CarControl.h"
#include "minigames/action/car/Kretnja.h"

void Udarac::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& o = other.gameObject();
    if (!Kretnja::IsOncoming(o)) return;
    if (Kretnja* oncoming = o.GetComponentInParent<Kretnja>())
        oncoming->CallUpNext();
    else
        engine::GameObject::SendMessageTo(CarControl::kObject, CarControl::kCreate);
}
