/*
 * Passes taps and button presses on to the house's RoomManager, which is looked up again for each
 * call, so no pointer is kept that could outlive its scene. When there is none, opening and
 * closing do nothing.
 */
#include "minigames/arcade/hub/MiniGames.h"

#include "base/ObjectNames.h"
#include "engine/core/GameObject.h"
#include "rooms/RoomManager.h"

RoomManager* MiniGames::Room() {
    engine::GameObject* managers = engine::GameObject::Find(ObjectNames::kGameManagers);
    return managers ? managers->GetComponent<RoomManager>() : nullptr;
}

void MiniGames::OnMouseDown() { OpenMiniButton(); }

void MiniGames::OpenMiniButton() {
    RoomManager* room = Room();
    if (!room) return;
    room->gotoMiniGames();
    // The pet waits off stage while the room is up.
    if (room->Character) room->Character->transform().SetPosition(room->PausePosition);
}

void MiniGames::Close() {
    RoomManager* room = Room();
    if (!room) return;
    room->NextItem_func();
    room->goToLivingRoom();
}

// OnMouseDown needs no entry, being a virtual override; the two entries can be called by name.
const engine::MethodTable& MiniGames::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<MiniGames>(Behaviour::Methods())
                                                 .Add("OpenMiniButton", &MiniGames::OpenMiniButton)
                                                 .Add("Close", &MiniGames::Close);
    return table;
}
