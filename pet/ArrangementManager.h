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

private:
    ManagerStatus status_ = ManagerStatus::Shutdown;
};
