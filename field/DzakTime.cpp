/*
 * Counts down one sack's time and picks its picture by what is left. OnEnable works out the
 * seconds spent away and starts UzmiIme, which reads the sack's name after 0.15 s; Ucitaj waits
 * 0.25 s because it needs that name. Update then counts and saves, while Proveravaj refreshes the
 * picture every 3 s.
 */
#include "field/DzakTime.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/PrefKeys.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "field/SpritePicture.h"

using engine::PlayerPrefs;

namespace {
constexpr const char* kUzmiIme = "UzmiIme";
constexpr const char* kUcitaj = "Ucitaj";
constexpr const char* kProveravaj = "Proveravaj";
constexpr const char* kFolder = "Njiva/";
constexpr const char* kHalf = "1";
constexpr const char* kRipe = "2";
constexpr const char* kNone = "0";
constexpr float kFull = 121.f;
constexpr std::size_t kShortestName = 6;

// The time is stored as an int preference, so it is held within 0 and the int maximum.
int NowSeconds() {
    return static_cast<int>(std::clamp<std::int64_t>(engine::DeviceClock::NowSeconds(), 0, std::numeric_limits<int>::max()));
}
} // namespace

// The saved time belongs to the parent's name, so two parents with the same name would share one
// value.
std::string DzakTime::Key() const {
    const engine::GameObject* parent = gameObject().parent();
    return PrefKeys::WithName(PrefKeys::kTimerHranaPrefix, parent ? parent->name() : std::string());
}

void DzakTime::OnEnable() {
    _timeOnSave = PlayerPrefs::GetInt(PrefKeys::kVremeHranaSave, 0);
    _timeOnAwake = NowSeconds();
    // A clock set back gives a negative difference, which counts as no time passed rather than
    // adding time.
    _timePassed = std::max(0.f, static_cast<float>(static_cast<std::int64_t>(_timeOnAwake) - _timeOnSave));
    TimerHrana = PlayerPrefs::GetFloat(Key(), kFull) - _timePassed;
    StartCoroutine(kUzmiIme);
    StartCoroutine(kProveravaj);
}

void DzakTime::Start() { StartCoroutine(kUcitaj); }

engine::Routine DzakTime::UzmiIme() {
    co_await engine::Seconds(0.15);
    if (SpritePicture::Has(&gameObject())) DzakImena = SpritePicture::Name(&gameObject());
}

engine::Routine DzakTime::Ucitaj() {
    co_await engine::Seconds(0.25);
    // The stored value is read again because Update has been changing TimerHrana since OnEnable.
    // With 100 stored and 30 s away, the result is 70, which shows the half-way picture.
    TimerHrana = PlayerPrefs::GetFloat(Key(), kFull) - (DzakImena.empty() ? 0.f : _timePassed);
    loaded_ = true;
    if (!DzakImena.empty()) ByBands(true);
}

engine::Routine DzakTime::Proveravaj() {
    while (true) {
        co_await engine::Seconds(3.0);
        if (SpritePicture::Has(&gameObject())) ShowPicture("");
        if (!DzakImena.empty()) ByBands(false);
    }
}

// For a sack "x", more than 80 s left shows "x", between 40 and 80 shows "x1", and 40 or less
// shows "x2".
void DzakTime::ByBands(bool fromLoader) {
    const bool named = !fromLoader || DzakImena != kNone;
    if (TimerHrana > 80.f && named)
        ShowPicture("");
    else if (TimerHrana > 40.f && TimerHrana < 80.f)
        ShowPicture(kHalf);
    else if (TimerHrana <= 40.f && named)
        ShowPicture(kRipe);
}

void DzakTime::ShowPicture(const std::string& suffix) {
    const std::string name = DzakImena + suffix;
    // A picture already shown is not loaded again, and a failed load below keeps the current one.
    if (SpritePicture::Name(&gameObject()) == name) return;
    if (auto picture = engine::SpriteLibrary::Load(kFolder + name)) SpritePicture::Set(&gameObject(), std::move(picture));
}

void DzakTime::Update() {
    // A name shorter than six characters, the empty one included, counts as no sack and holds the
    // timer at full.
    if (DzakImena.size() < kShortestName) {
        TimerHrana = kFull;
    } else {
        TimerHrana -= engine::Time::deltaTime();
        if (TimerText) {
            const long shown = std::lround(TimerHrana);
            TimerText->text = shown == 0 ? std::string() : std::to_string(shown);
        }
        TimerHrana = std::max(TimerHrana, 0.f);
    }
    // Until Ucitaj has read the key, saving would overwrite it with the full time that Update sets
    // while the name is still empty.
    if (loaded_) PlayerPrefs::SetFloat(Key(), TimerHrana);
}

// This key carries no parent name, so all instances share it and the last one disabled sets the
// time that OnEnable measures from.
void DzakTime::OnDisable() { PlayerPrefs::SetInt(PrefKeys::kVremeHranaSave, NowSeconds()); }

const engine::MethodTable& DzakTime::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<DzakTime>()
                                                 .AddRoutine(kUzmiIme, &DzakTime::UzmiIme)
                                                 .AddRoutine(kUcitaj, &DzakTime::Ucitaj)
                                                 .AddRoutine(kProveravaj, &DzakTime::Proveravaj);
    return table;
}
