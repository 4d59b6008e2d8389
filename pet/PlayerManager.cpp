/*
 * Loads, catches up and saves the pet's three meters and its awake flag, and applies the sound
 * setting. Startup finds the meters and fills them from the preferences; Init then subtracts the
 * time spent away, or sets the tutorial's values, and starts the falls. Losing focus or being
 * disabled stamps the time and saves, and the next catch-up counts from that stamp. Saved values
 * and stamp must therefore stay a pair.
 */
#include "pet/PlayerManager.h"

#include <algorithm>
#include <limits>

#include "base/LoaderFlags.h"
#include "base/PrefKeys.h"
#include "core/Managers.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "pet/EatManager.h"
#include "pet/PlayManager.h"
#include "pet/SceneManagerPrica.h"
#include "pet/WCManager.h"
#include "rooms/RoomManager.h"

using engine::PlayerPrefs;

namespace {
constexpr float kWaitAfterEnable = 0.1f;
constexpr float kMutedVolume = -80.f;
constexpr float kSoundOnVolume = -3.9f;

void SetSlider(NeedMeter* meter) {
    if (meter && meter->slid) meter->slid->SetValue(meter->value);
}

// The int key holds the seconds as far as an int reaches.
int AsSavedSeconds(std::int64_t seconds) {
    return static_cast<int>(std::clamp<std::int64_t>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
} // namespace

void PlayerManager::Startup() {
    play = GetComponent<PlayManager>();
    eat = GetComponent<EatManager>();
    wc = GetComponent<WCManager>();
    // The meters must be found first, because loading writes into them and skips those that are
    // null.
    AutoLoadPrefs();
    for (NeedMeter* meter : {static_cast<NeedMeter*>(play), static_cast<NeedMeter*>(eat), static_cast<NeedMeter*>(wc)}) {
        SetSlider(meter);
        if (meter) meter->SetPercentageText();
    }
    // The sound switch shows the saved setting; its handler is for the player's taps.
    const bool muted = PlayerPrefs::GetInt(PrefKeys::kVolume, 1) <= 0;
    // The switch is on when the sound is off: a saved 0 turns it on, and a missing key reads as 1,
    // sound on.
    if (isSoundOn) isSoundOn->SetIsOnWithoutNotify(muted);
    ApplySound(muted);
    // Set last, since it is what opens AutoSavePrefs.
    status_ = ManagerStatus::Started;
}

void PlayerManager::AutoLoadPrefs() {
    _timeOnSave = PlayerPrefs::GetInt(PrefKeys::kTimeOnSave, 0);
    if (play) play->value = PlayerPrefs::GetFloat(PrefKeys::kPlayValue, 0.f);
    if (eat) eat->value = PlayerPrefs::GetFloat(PrefKeys::kEatValue, 0.f);
    if (wc) wc->value = PlayerPrefs::GetFloat(PrefKeys::kWcValue, 0.f);
    isAwake = PlayerPrefs::GetInt(PrefKeys::kIsAwake, 0) == 1;
}

void PlayerManager::AutoSavePrefs() {
    // Before Startup has loaded them, the members do not hold the saved state, and writing them
    // would overwrite it.
    if (status_ != ManagerStatus::Started) return;
    // The time and the values are written as one group because the catch-up subtracts the time
    // since that stamp from these very values.
    PlayerPrefs::WriteTogether([&] {
        PlayerPrefs::SetInt(PrefKeys::kTimeOnSave, AsSavedSeconds(_timeOnSave));
        if (play) PlayerPrefs::SetFloat(PrefKeys::kPlayValue, play->value);
        if (eat) PlayerPrefs::SetFloat(PrefKeys::kEatValue, eat->value);
        if (wc) PlayerPrefs::SetFloat(PrefKeys::kWcValue, wc->value);
        PlayerPrefs::SetInt(PrefKeys::kIsAwake, isAwake ? 1 : 0);
    });
    PlayerPrefs::Save();
}

std::int64_t PlayerManager::DateTimeNowInSec() { return engine::DeviceClock::NowSeconds() - Jan1st1970; }

// Init does not move _timeOnSave, so a second call on values already caught up would subtract the
// same span again. Waith reloads before calling it; a focus regain relies on the stamp made when
// focus was lost.
void PlayerManager::Init() {
    if (PlayerPrefs::HasKey(PrefKeys::kFirstLaunch)) {
        _timeOnAwake = DateTimeNowInSec();
        // A device clock set back gives a negative span, which is taken as 0 so that the meters
        // cannot rise from it.
        _timePassed = static_cast<float>(std::max<std::int64_t>(0, _timeOnAwake - _timeOnSave));
        // Stays false during the tutorial, where no span is computed.
        timePassedComputed_ = true;
        for (NeedMeter* meter : {static_cast<NeedMeter*>(play), static_cast<NeedMeter*>(eat), static_cast<NeedMeter*>(wc)}) {
            if (!meter) continue;
            // With decSpeed 30, 600 s away cost 20 points: 80 becomes 60, and 10 becomes 0 instead
            // of -10. The clamp comes after the subtraction, so 130 falls to 110 and ends at 100.
            meter->value = std::clamp(meter->value - _timePassed / meter->decSpeed, 0.f, 100.f);
            SetSlider(meter);
        }
    } else {
        // Until the first-launch key exists, every Init puts these values back, so a focus regain
        // in the tutorial also resets the meters.
        if (play) play->value = kTutorialHappiness;
        if (eat) eat->value = kTutorialFullness;
        if (wc) wc->value = kTutorialToilet;
        for (NeedMeter* meter : {static_cast<NeedMeter*>(play), static_cast<NeedMeter*>(eat), static_cast<NeedMeter*>(wc)})
            SetSlider(meter);
        const RoomManager* room = Managers::Room;
        if (room && room->Character) room->Character->transform().SetPosition(room->CharacterLivingRoomPostion);
        isAwake = true;
        // AutoLoadPrefs reads a missing key as asleep, so a later load would put the pet to sleep
        // without this.
        PlayerPrefs::SetInt(PrefKeys::kIsAwake, 1);
    }
    // Comes after the values are set, so that the happiness text shows the new number. Happiness
    // keeps a single fall however often Init runs.
    if (play) play->DecPlayValue();
    if (eat) eat->DecEatValue();
    if (wc) wc->DecWCValue();
}

void PlayerManager::OnEnable() {
    // Cleared before the wait, so that the span of an earlier enable does not pass for the new
    // one.
    timePassedComputed_ = false;
    StartCoroutine(Waith(kWaitAfterEnable));
}

// The catch-up reloads the saved values first, so a catch-up at a focus regain just before
// (as at launch) does not count the time away twice.
engine::Routine PlayerManager::Waith(float Time) {
    co_await engine::Seconds(Time);
    // Without this flag no catch-up happens here; a later focus regain can still do it through
    // Init.
    if (!LoadingFlags::isFocus1) co_return;
    AutoLoadPrefs();
    Init();
}

void PlayerManager::OnApplicationFocus(bool hasFocus) {
    if (hasFocus)
        Init();
    else
        SaveNow();
}

void PlayerManager::OnDisable() { SaveNow(); }

void PlayerManager::SaveNow() {
    // Stamped first, because AutoSavePrefs writes this member. If saving is still refused, the
    // stamp is replaced when Startup loads the saved one.
    _timeOnSave = DateTimeNowInSec();
    AutoSavePrefs();
}

void PlayerManager::ToggleZvuk() {
    if (!isSoundOn) return;
    const bool muted = isSoundOn->isOn();
    ApplySound(muted);
    // Stored the other way round from the switch: on means muted and saves 0, which Startup reads
    // back as muted.
    PlayerPrefs::SetInt(PrefKeys::kVolume, muted ? 0 : 1);
    PlayerPrefs::Save();
}

// The mixer's levels alone cannot hold a mute (every panel sets them again): the listener
// does.
void PlayerManager::ApplySound(bool muted) {
    if (mixer) mixer->SetFloat(engine::AudioMixer::kMasterVolume, muted ? kMutedVolume : kSoundOnVolume);
    engine::AudioListener::SetVolume(muted ? 0.f : 1.f);
}

void PlayerManager::ToggleMikrofon() {
    if (!Mikrofon) return;
    // Looked up at each tap, so no pointer is kept to an object that may come and go; when there
    // is none, the tap has no effect on recording.
    auto* voice = engine::GameObject::FindObjectOfType<SceneManagerPrica>();
    if (!voice) return;
    if (Mikrofon->isOn())
        voice->ClickButtonStart();
    else
        voice->ClickButtonStop();
}

const engine::MethodTable& PlayerManager::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<PlayerManager>(Behaviour::Methods())
                                                 .Add("ToggleZvuk", &PlayerManager::ToggleZvuk)
                                                 .Add("ToggleMikrofon", &PlayerManager::ToggleMikrofon)
                                                 .Add("AutoLoadPrefs", &PlayerManager::AutoLoadPrefs)
                                                 .Add("AutoSavePrefs", &PlayerManager::AutoSavePrefs)
                                                 .AddRoutine("Waith", &PlayerManager::Waith);
    return table;
}
