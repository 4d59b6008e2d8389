#pragma once
#include "base/IGameManager.h"
#include "engine/core/Behaviour.h"

// The mixer's dishes.
class MixerFood : public engine::Behaviour, public IGameManager {
public:
    ManagerStatus status() const override { return status_; }
    void Startup() override;
    // Empties the mixer's selection (to be filled in with the mixer).
    void Clear();

private:
    ManagerStatus status_ = ManagerStatus::Shutdown;
};
