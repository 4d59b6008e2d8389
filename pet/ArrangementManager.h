#pragma once
#include "base/IGameManager.h"
#include "engine/core/Behaviour.h"

// The room arrangement: decorations in their slots.
class ArrangementManager : public engine::Behaviour, public IGameManager {
public:
    ManagerStatus status() const override { return status_; }
    void Startup() override;
    // The watch-a-video offer of the wardrobe and arrangement came back watched (reached by
    // name from the advert manager; only in the house, once started).
    void BuyWatchVideo();
    const engine::MethodTable& Methods() const override;
    // Set while a decoration was bought in the current arrangement mode.
    bool bought = false;

    // Room-arrangement mode is on; the room controller, the back key and the touches hold back.
    bool isActiveArrangment = false;
    // The buy-now panel of the mode's item, hidden until the mode opens it.
    engine::GameObject* BuyNowPanel = nullptr;
    // The wardrobe's buy-now button, shown again when the shop closes over the dressing room.
    engine::GameObject* BuyNowButton = nullptr;
    // Enters or leaves room-arrangement mode (to be filled in with the mode).
    void ArrangementMode(bool isActive);
    // The buy-now panel's close (to be filled in with the panel).
    void Close();

private:
    ManagerStatus status_ = ManagerStatus::Shutdown;
};
