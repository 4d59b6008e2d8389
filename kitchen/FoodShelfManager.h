#pragma once
#include "base/IGameManager.h"
#include "engine/core/Behaviour.h"

// The supermarket's shelves.
class FoodShelfManager : public engine::Behaviour, public IGameManager {
public:
    ManagerStatus status() const override { return status_; }
    void Startup() override;

private:
    ManagerStatus status_ = ManagerStatus::Shutdown;
};
