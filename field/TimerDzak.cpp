#include "field/TimerDzak.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "field/GasiPanelTime.h"
#include "host/HouseMessages.h"
#include "host/ads/VideoRewards.h"

namespace {
constexpr const char* kLogNoPlot = "video speed-up for no plot: ";
}

void TimerDzak::Startup() {
    status_ = ManagerStatus::Started;
}

bool TimerDzak::Ubrzaj(int plot) {
    if (plot < 0 || static_cast<std::size_t>(plot) >= NjivaFood.size()) return false;
    NjivaFood[static_cast<std::size_t>(plot)] = 0;
    return true;
}

void TimerDzak::LoadImages() {}

void TimerDzak::SakrijPanele() {
    for (engine::GameObject* panel : PaneliNjiva)
        if (panel) panel->SetActive(false);
}

void TimerDzak::PaySpeedUpVideo() {
    if (!VideoRewards::Payable(VideoRewards::kHranaUbrzaj, {this})) return;
    const int plot = GasiPanelTime::VremeReklama;
    if (!Ubrzaj(plot)) return engine::Log::Info(kLogNoPlot + std::to_string(plot));
    SakrijPanele();
    engine::PlayerPrefs::Save();
}

const engine::MethodTable& TimerDzak::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<TimerDzak>()
                                                 .Add("Ubrzaj", &TimerDzak::Ubrzaj)
                                                 .Add("SakrijPanele", &TimerDzak::SakrijPanele)
                                                 .Add(HouseMessages::kPaySpeedUpVideo, &TimerDzak::PaySpeedUpVideo);
    return table;
}
