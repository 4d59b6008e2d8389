#pragma once
#include "base/IGameManager.h"
#include "engine/core/Behaviour.h"

class EatManager;
class PlayManager;
class WCManager;
namespace engine {
class Animator;
}

// The pet: its animator, its awake flag and its three need meters, which sit beside it on
// the managers' object.
class PlayerManager : public engine::Behaviour, public IGameManager {
public:
    ManagerStatus status() const override { return status_; }
    void Startup() override;
    // Reads the meters, the save time and the awake flag.
    void AutoLoadPrefs();

    engine::Animator* anim = nullptr;
    bool isAwake = false;
    PlayManager* play = nullptr;
    EatManager* eat = nullptr;
    WCManager* wc = nullptr;
    int _timeOnSave = 0;
    float _timePassed = 0.f;

private:
    ManagerStatus status_ = ManagerStatus::Shutdown;
};
