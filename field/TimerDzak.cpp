/*
 * Counts an integer per plot down from 121 to 0, mirrors it to the preferences and picks the crop
 * picture from it. The names must be loaded before the timers, since a plot counts as planted by
 * its name: OnEnable reads the names, then Start loads the timers and launches two endless
 * once-a-second routines, one counting down and one driving the ripe panel. CheckForNjivas works
 * the other way, taking names and fresh timers from the pictures on the plots. The length of
 * NjivaFood sets how many plots there are.
 */
#include "field/TimerDzak.h"

#include <algorithm>
#include <string>

#include "base/PrefKeys.h"
#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/prefs/PlayerPrefs.h"
#include "field/FieldRooms.h"
#include "field/GasiPanelTime.h"
#include "field/SpritePicture.h"
#include "host/HouseMessages.h"
#include "host/ads/VideoRewards.h"

using engine::PlayerPrefs;

namespace {
constexpr const char* kLogNoPlot = "video speed-up for no growing plot: ";
constexpr const char* kLogOutOfRange = "plot timer out of range: ";
constexpr const char* kLogPictureMissing = "crop picture missing, the plot keeps its picture: ";
constexpr const char* kSnimas = "Snimas";
constexpr const char* kOdbrojavanje = "Odbrojavanje";
constexpr const char* kProveriGotovo = "ProveriGotovo";
constexpr const char* kOduzmiOdsustvo = "OduzmiOdsustvo";
constexpr float kStep = 1.f;

std::string VremeKey(std::size_t i) { return PrefKeys::WithIndex(PrefKeys::kVremePrefix, static_cast<int>(i)); }
std::string ImeKey(std::size_t i) { return PrefKeys::IndexWith(static_cast<int>(i), PrefKeys::kImeSuffix); }

// The object lists may be shorter than NjivaFood; a missing entry comes back as null, which
// SpritePicture accepts.
template <class T>
T* At(const std::vector<T*>& list, std::size_t i) {
    return i < list.size() ? list[i] : nullptr;
}
} // namespace

void TimerDzak::Startup() { status_ = ManagerStatus::Started; }

void TimerDzak::OnEnable() { LoadString(); }

void TimerDzak::Start() {
    LoadOkosenaNjiva();
    Load();
    StartCoroutine(kOdbrojavanje);
    StartCoroutine(kProveriGotovo);
}

void TimerDzak::OnDisable() { SaveString(); }

bool TimerDzak::Planted(int plot) const {
    const auto i = static_cast<std::size_t>(plot);
    return plot >= 0 && i < ImenaNJiva.size() && !ImenaNJiva[i].empty();
}

// An index outside the list reads as 122, which lies above Growing's upper bound of 121, so
// Growing rejects it without a check of its own.
int TimerDzak::TimerOf(int plot) const {
    return plot >= 0 && static_cast<std::size_t>(plot) < Plots() ? NjivaFood[static_cast<std::size_t>(plot)] : kEmpty;
}

engine::GameObject* TimerDzak::PanelOf(int plot) const {
    return plot >= 0 ? At(PaneliNjiva, static_cast<std::size_t>(plot)) : nullptr;
}

bool TimerDzak::Growing(int plot) const {
    const int t = TimerOf(plot);
    return Planted(plot) && t > kRipe && t <= kPlanted;
}

// The current name is passed as the default, so a plot with no stored key keeps the name it
// already has.
void TimerDzak::LoadString() {
    for (std::size_t i = 0; i < ImenaNJiva.size(); ++i)
        ImenaNJiva[i] = PlayerPrefs::GetString(ImeKey(i), ImenaNJiva[i]);
}

void TimerDzak::LoadOkosenaNjiva() {
    for (std::size_t i = 0; i < okosenaNjiva.size(); ++i)
        okosenaNjiva[i] = PlayerPrefs::GetString(PrefKeys::WithIndex(PrefKeys::kOkosenaPrefix, static_cast<int>(i)), "");
}

void TimerDzak::Load() {
    for (std::size_t i = 0; i < Plots(); ++i) {
        // A missing key reads as 122. For a planted plot that is out of range, so it is logged and
        // clamped to 121, and the crop starts its whole growth again.
        const int stored = PlayerPrefs::GetInt(VremeKey(i), kEmpty);
        if (!Planted(static_cast<int>(i))) {
            NjivaFood[i] = kEmpty;
            continue;
        }
        if (stored < kRipe || stored > kPlanted)
            engine::Log::Warning(kLogOutOfRange + VremeKey(i) + " = " + std::to_string(stored));
        NjivaFood[i] = std::clamp(stored, kRipe, kPlanted);
    }
    if (PlayerPrefs::HasKey(PrefKeys::kFirstLaunch)) StartCoroutine(kOduzmiOdsustvo);
}

// With 30 seconds away a timer of 100 becomes 70, and with 3600 it stops at 0. Nothing is stored
// here; the next CountDown writes the reduced values.
void TimerDzak::TakeAway(std::int64_t seconds) {
    if (seconds <= 0) return;
    for (std::size_t i = 0; i < Plots(); ++i) {
        if (!Planted(static_cast<int>(i)) || NjivaFood[i] == kEmpty) continue;
        const std::int64_t left = static_cast<std::int64_t>(NjivaFood[i]) - seconds;
        NjivaFood[i] = static_cast<int>(std::max<std::int64_t>(left, kRipe));
    }
}

// Writes names only, because CountDown already stores the planted timers at each step.
void TimerDzak::SaveString() {
    PlayerPrefs::WriteTogether([this] {
        for (std::size_t i = 0; i < ImenaNJiva.size(); ++i) StoreName(i);
    });
    PlayerPrefs::Save();
}

void TimerDzak::Save() {
    engine::Log::Info(kSnimas);
    PlayerPrefs::WriteTogether([this] {
        for (std::size_t i = 0; i < Plots(); ++i) StoreTimer(i);
    });
}

void TimerDzak::StoreTimer(std::size_t i) { PlayerPrefs::SetInt(VremeKey(i), NjivaFood[i]); }

void TimerDzak::StoreName(std::size_t i) { PlayerPrefs::SetString(ImeKey(i), ImenaNJiva[i]); }

// Null means "leave the picture alone". A crop counting down therefore keeps its first-folder
// picture at 80 and changes at 79, and a plot at 121 keeps the picture it was planted with.
const char* TimerDzak::BandFolder(int timer) {
    if (timer > 80 && timer <= 120) return "Njiva/0/";
    if (timer > 40 && timer < 80) return "Njiva/1/";
    if (timer < 40) return "Njiva/2/";
    return nullptr;
}

// Timer 79 and name "X" give "Njiva/1/X". The sprite in each folder has to carry the crop's own
// name, because CheckForNjivas later reads the plot's name back from the picture shown.
void TimerDzak::ShowBand(std::size_t i) {
    const char* folder = BandFolder(NjivaFood[i]);
    if (!folder || !Planted(static_cast<int>(i))) return;
    const std::string path = folder + ImenaNJiva[i];
    auto picture = engine::SpriteLibrary::Load(path);
    if (!picture) {
        // CountDown retries the load every second, so the set of logged paths keeps one missing
        // picture from filling the log.
        if (missingLogged_.insert(path).second) engine::Log::Warning(kLogPictureMissing + path);
        return;
    }
    SpritePicture::Set(At(NjivaObjects, i), std::move(picture));
}

void TimerDzak::LoadImages() {
    for (std::size_t i = 0; i < Plots(); ++i) ShowBand(i);
}

void TimerDzak::CheckForNjivas() {
    PlayerPrefs::WriteTogether([this] {
        for (std::size_t i = 0; i < Plots() && i < ImenaNJiva.size(); ++i) {
            engine::GameObject* crop = At(NjivaObjects, i);
            // A picture outranks the stored name: the plot takes the sprite's name even if another
            // was recorded.
            if (SpritePicture::Has(crop)) {
                const std::string name = SpritePicture::Name(crop);
                if (ImenaNJiva[i] != name) {
                    ImenaNJiva[i] = name;
                    StoreName(i);
                }
                // Only an empty plot gets a fresh 121, so calling this again while crops grow does
                // not restart them.
                if (NjivaFood[i] == kEmpty) {
                    NjivaFood[i] = kPlanted;
                    StoreTimer(i);
                }
            } else if (ImenaNJiva[i].empty() && NjivaFood[i] != kEmpty) {
                // Reached only with neither picture nor name. A named plot whose picture is absent
                // keeps both its name and its timer.
                NjivaFood[i] = kEmpty;
                StoreTimer(i);
            }
        }
    });
}

void TimerDzak::CountDown() {
    for (std::size_t i = 0; i < Plots(); ++i) {
        if (!Planted(static_cast<int>(i))) continue;
        // A ripe crop stays at 0 and is still stored and redrawn at each step.
        NjivaFood[i] = NjivaFood[i] > kRipe ? NjivaFood[i] - 1 : kRipe;
        StoreTimer(i);
        ShowBand(i);
    }
}

// Empty plots need no separate test, as 122 is never 2 or less. The call is made with false as
// well, so leaving the rooms takes the panel away at the next check.
void TimerDzak::CheckRipePanel() {
    bool ripe = false;
    for (int t : NjivaFood)
        if (t <= kRipePanelAt) {
            ripe = true;
            break;
        }
    FieldRooms::ShowRipePanel(ripe && FieldRooms::LivingRoomOrKitchenShown());
}

// Waits before counting, so a loaded timer is held for a full second; ProveriGotovo checks first
// and then waits.
engine::Routine TimerDzak::Odbrojavanje() {
    while (true) {
        co_await engine::Seconds(kStep);
        CountDown();
    }
}

engine::Routine TimerDzak::ProveriGotovo() {
    while (true) {
        CheckRipePanel();
        co_await engine::Seconds(kStep);
    }
}

// Runs once per start: it waits until the time away has been computed, then subtracts it from
// whatever the timers hold by then.
engine::Routine TimerDzak::OduzmiOdsustvo() {
    auto computed = engine::Until([] { return FieldRooms::TimeAwayComputed(); });
    co_await computed;
    TakeAway(FieldRooms::TimeAway());
}

bool TimerDzak::Ubrzaj(int plot) {
    if (!Growing(plot)) return false;
    const auto i = static_cast<std::size_t>(plot);
    // Growing has already shown that the index lies within both lists. The picture is not touched
    // here; the next CountDown sees 0 and loads the last growth folder.
    NjivaFood[i] = kRipe;
    StoreTimer(i);
    SakrijPanele();
    return true;
}

void TimerDzak::SakrijPanele() {
    for (engine::GameObject* panel : PaneliNjiva)
        if (panel) panel->SetActive(false);
}

void TimerDzak::PaySpeedUpVideo() {
    if (!VideoRewards::Payable(VideoRewards::kHranaUbrzaj, {this})) return;
    const int plot = GasiPanelTime::VremeReklama;
    // The preferences are saved only when a plot was really finished; otherwise the index is
    // logged and nothing changes.
    if (!Ubrzaj(plot)) return engine::Log::Info(kLogNoPlot + std::to_string(plot));
    PlayerPrefs::Save();
}

// StartCoroutine is given these same name constants, so a routine must stay registered under the
// name used to start it.
const engine::MethodTable& TimerDzak::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<TimerDzak>()
                                                 .Add("Ubrzaj", &TimerDzak::Ubrzaj)
                                                 .Add("SakrijPanele", &TimerDzak::SakrijPanele)
                                                 .Add("LoadImages", &TimerDzak::LoadImages)
                                                 .Add("CheckForNjivas", &TimerDzak::CheckForNjivas)
                                                 .AddRoutine(kOdbrojavanje, &TimerDzak::Odbrojavanje)
                                                 .AddRoutine(kProveriGotovo, &TimerDzak::ProveriGotovo)
                                                 .AddRoutine(kOduzmiOdsustvo, &TimerDzak::OduzmiOdsustvo)
                                                 .Add(HouseMessages::kPaySpeedUpVideo, &TimerDzak::PaySpeedUpVideo);
    return table;
}
