#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "base/IGameManager.h"
#include "engine/core/Behaviour.h"

namespace engine {
class Image;
}

// The field plots' growth timers: one whole-second countdown per plot (122 empty, 121 just
// planted, 0 ripe), the crop's three growth pictures, the harvested-produce slots, and the
// crop-ready panel of the living room and kitchen. Plot i is the object named i + 1; the
// lists are by plot index.
//
// Loading guards the saved values: a planted plot's value is clamped to 0-121 (logged
// "plot timer out of range: Vreme0 = 99999"), a plot without a planted sack loads 122, and
// the time away is taken off the planted plots once, in 64 bits, when the pet's catch-up has
// computed it for this start (never a negative time: a clock set back takes nothing off).
// A crop picture that cannot be loaded keeps the plot's picture, logged once per picture:
// "crop picture missing, the plot keeps its picture: <path>".
class TimerDzak : public engine::Behaviour, public IGameManager {
public:
    ManagerStatus status() const override { return status_; }
    void Startup() override;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    std::vector<int> NjivaFood;                  // each plot's timer
    std::vector<engine::GameObject*> NjivaObjects;  // each plot's crop picture
    std::vector<std::string> ImenaNJiva;         // the sack planted on each plot, empty for none
    std::vector<engine::GameObject*> PaneliNjiva;   // each plot's speed-up panel
    std::vector<std::string> okosenaNjiva;       // the harvested-produce slots
    std::vector<engine::Image*> KompletnaHrana;  // the produce picker's images

    static constexpr int kEmpty = 122;
    static constexpr int kPlanted = 121;
    static constexpr int kRipe = 0;
    static constexpr int kRipePanelAt = 2;

    void LoadString();
    void LoadOkosenaNjiva();
    // The timers from "Vreme" + i (the away time follows once the pet has computed it).
    void Load();
    // Takes `seconds` off every planted plot (not below 0); a negative time takes nothing.
    void TakeAway(std::int64_t seconds);
    void SaveString();
    void Save();
    // Every planted plot's picture from its timer by the growth bands.
    void LoadImages();
    // After planting: each plot with a picture takes its name and, if empty, 121; a plot with
    // neither picture nor planted sack is empty. The changed keys are written at once.
    void CheckForNjivas();
    // One countdown step over the planted plots.
    void CountDown();
    // The crop-ready panel: shown while some plot is at 2 or less and the living room or the
    // kitchen is shown.
    void CheckRipePanel();

    // A plot growing (planted, 1 to 121): finishes it, stores "Vreme" + i = 0 and hides the
    // panels; false (nothing changed) for an empty, ripe or unknown plot.
    bool Ubrzaj(int plot);
    void SakrijPanele();
    // A plot's speed-up video came back watched: the plot of GasiPanelTime::VremeReklama is
    // finished if it grows, every panel hidden, the preferences saved (reached by name from
    // the advert manager; only in the house, once started). For a plot that does not grow
    // nothing is paid: "video speed-up for no growing plot: <index>".
    void PaySpeedUpVideo();

    bool Planted(int plot) const;
    // The plot's timer (122 for an index that is no plot) and its speed-up panel (or none).
    int TimerOf(int plot) const;
    engine::GameObject* PanelOf(int plot) const;
    bool Growing(int plot) const;
    // The growth folder for a timer ("Njiva/0/", "Njiva/1/", "Njiva/2/"), or none: 80, 40
    // and above 120 keep the picture.
    static const char* BandFolder(int timer);

    engine::Routine Odbrojavanje();
    engine::Routine ProveriGotovo();
    engine::Routine OduzmiOdsustvo();
    const engine::MethodTable& Methods() const override;

private:
    void StoreTimer(std::size_t i);
    void StoreName(std::size_t i);
    void ShowBand(std::size_t i);
    std::size_t Plots() const { return NjivaFood.size(); }

    ManagerStatus status_ = ManagerStatus::Shutdown;
    std::set<std::string> missingLogged_;
};
