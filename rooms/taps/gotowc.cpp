/*
 * The door's Enter step becomes a toilet room change in the room manager, or nothing while none is
 * registered.
 */
#include "rooms/taps/gotowc.h"

#include "core/Managers.h"
#include "rooms/RoomManager.h"

void gotowc::Enter() {
    if (RoomManager* room = Managers::Room) room->goToWC();
}
