/*
 * Clears away oncoming objects at the line, ignoring anything without a Kretnja; Remove calls up a
 * successor still owed.
 */
#include "minigames/action/car/Unisti1.h"

#include "engine/physics/Collider2D.h"
#include "minigames/action/car/Kretnja.h"

void Unisti1::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().GetComponentInParent<Kretnja>()) Kretnja::Remove(other.gameObject());
}
