#pragma once
#include "core/IGameManager.h"
#include "engine/core/Behaviour.h"

// The room controller of the house; it grows with the rooms.
class RoomManager : public engine::Behaviour, public IGameManager {
public:
    ManagerStatus status() const override { return status_; }
    void Startup() override;

private:
    ManagerStatus status_ = ManagerStatus::Shutdown;
};
