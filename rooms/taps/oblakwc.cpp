/*
 * A pointer press asks the room manager for the toilet room at once, and is ignored while none is
 * registered.
 */
#include "rooms/taps/oblakwc.h"

#include "core/Managers.h"
#include "rooms/RoomManager.h"

void oblakwc::OnMouseDown() {
    if (RoomManager* room = Managers::Room) room->goToWC();
}
