/*
 * Entering the toilet room is left to the room manager; the method table exposes GoWc under its
 * name, and a missing manager makes the call do nothing.
 */
#include "rooms/taps/gotoWc.h"

#include "core/Managers.h"
#include "rooms/RoomManager.h"

void gotoWc::GoWc() {
    if (RoomManager* room = Managers::Room) room->goToWC();
}

const engine::MethodTable& gotoWc::Methods() const {
    // Built once, on the first call; starting from the base's table keeps the inherited entries
    // reachable.
    static const engine::MethodTable table = engine::MethodTable::Of<gotoWc>(Behaviour::Methods()).Add("GoWc", &gotoWc::GoWc);
    return table;
}
