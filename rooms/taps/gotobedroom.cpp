/*
 * The door's Enter step becomes a bedroom change in the room manager, or nothing while none is
 * registered.
 */
#include "rooms/taps/gotobedroom.h"

#include "core/Managers.h"
#include "rooms/RoomManager.h"

void gotobedroom::Enter() {
    if (RoomManager* room = Managers::Room) room->goToBedRoom();
}
