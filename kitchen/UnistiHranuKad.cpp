/*
 * Ignores anything without the dish tag. The dish is destroyed first, so it goes even when there
 * is no room or icon.
 */
#include "kitchen/UnistiHranuKad.h"

#include "core/Managers.h"
#include "engine/physics/Collider2D.h"
#include "rooms/RoomManager.h"

void UnistiHranuKad::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& dish = other.gameObject();
    if (!dish.CompareTag(kDishTag)) return;
    engine::GameObject::Destroy(&dish);
    if (RoomManager* room = Managers::Room; room && room->GoToMixerIconica) room->GoToMixerIconica->SetActive(true);
}
