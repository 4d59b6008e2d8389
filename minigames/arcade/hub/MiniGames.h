#pragma once
#include "engine/core/Behaviour.h"

class RoomManager;

// Opens the house's mini-games room, from the living room's "MiniGames" object (a tap on
// its collider) or its button, and closes it back to the living room.
class MiniGames : public engine::Behaviour {
public:
    void OnMouseDown() override;
    void OpenMiniButton();
    void Close();
    const engine::MethodTable& Methods() const override;

private:
    // The room controller on the managers' object, when the house is there.
    static RoomManager* Room();
};
