#pragma once
#include "core/IGameManager.h"
#include "engine/core/Behaviour.h"

// The room arrangement: decorations in their slots.
class ArrangementManager : public engine::Behaviour, public IGameManager {
public:
    ManagerStatus status() const override { return status_; }
    void Startup() override;
    // The watch-a-video offer of the wardrobe and arrangement came back watched.
    void BuyWatchVideo();
    const engine::MethodTable& Methods() const override;
    // Set while a decoration was bought in the current arrangement mode.
    bool bought = false;

private:
    ManagerStatus status_ = ManagerStatus::Shutdown;
};
