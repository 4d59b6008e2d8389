#pragma once
#include "base/IGameManager.h"
#include "base/Item.h"
#include "engine/core/Behaviour.h"

// The pet's wardrobe: clothes, hats, glasses, fur and eyes in their slots.
class WardrobeMenager : public engine::Behaviour, public IGameManager {
public:
    ManagerStatus status() const override { return status_; }
    // Takes the catalogue's eyes list and starts the eyes counter before the first pair.
    void Startup() override;

    ItemList eyes;
    int eyesCounter = -1;

    // Wardrobe mode is on; the room controller and the touches hold back.
    bool isActiveWarderobe = false;
    // Enters or leaves wardrobe mode (to be filled in with the mode).
    void WardrobeMode(bool isActive);

private:
    ManagerStatus status_ = ManagerStatus::Shutdown;
};
