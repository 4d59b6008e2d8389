#pragma once
#include <vector>

#include "base/IGameManager.h"
#include "engine/core/Behaviour.h"

// The field plots' growth timers.
class TimerDzak : public engine::Behaviour, public IGameManager {
public:
    ManagerStatus status() const override { return status_; }
    void Startup() override;

    // Each plot's remaining growth value, by plot index; 0 is ripe.
    std::vector<int> NjivaFood;
    // The plots' speed-up panels; hiding them all closes any open one.
    std::vector<engine::GameObject*> PaneliNjiva;

    // Makes the plot ripe at the next tick; false for an index that is no plot.
    bool Ubrzaj(int plot);
    void SakrijPanele();
    // Each plot's picture for its growth (to be filled in with the plots).
    void LoadImages();
    // A plot's speed-up video came back watched: the plot of GasiPanelTime::VremeReklama is
    // ripe, every panel hidden, the preferences saved (reached by name from the advert
    // manager; only in the house, once started). Logs "video speed-up for no plot: <index>".
    void PaySpeedUpVideo();
    const engine::MethodTable& Methods() const override;

private:
    ManagerStatus status_ = ManagerStatus::Shutdown;
};
