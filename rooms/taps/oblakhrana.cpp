/*
 * A pointer press asks the room manager for the kitchen at once, and is ignored while none is
 * registered.
 */
#include "rooms/taps/oblakhrana.h"

#include "core/Managers.h"
#include "rooms/RoomManager.h"

void oblakhrana::OnMouseDown() {
    if (RoomManager* room = Managers::Room) room->goToKitchen();
}
