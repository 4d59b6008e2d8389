/*
 * Passes a press on to the room manager, and ignores it when there is no room manager to ask.
 */
#include "kitchen/ClickOnFridge.h"

#include "core/Managers.h"
#include "pet/ArrangementManager.h"
#include "rooms/RoomManager.h"

void ClickOnFridge::OnMouseDown() {
    RoomManager* room = Managers::Room;
    if (!room || room->OpenPause) return;
    if (Managers::Arrangement && Managers::Arrangement->isActiveArrangment) return;
    room->goToSupermarket();
}
