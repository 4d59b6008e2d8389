#pragma once
#include "core/IGameManager.h"
#include "engine/core/Behaviour.h"

// Placeholder until the level manager lands.
class LevelManager : public engine::Behaviour, public IGameManager {
public:
    ManagerStatus status() const override { return status_; }
    void Startup() override { status_ = ManagerStatus::Started; }

private:
    ManagerStatus status_ = ManagerStatus::Shutdown;
};
