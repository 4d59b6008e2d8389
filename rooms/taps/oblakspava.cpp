/*
 * A pointer press asks the room manager for the bedroom at once, and is ignored while none is
 * registered.
 */
#include "rooms/taps/oblakspava.h"

#include "core/Managers.h"
#include "rooms/RoomManager.h"

void oblakspava::OnMouseDown() {
    if (RoomManager* room = Managers::Room) room->goToBedRoom();
}
