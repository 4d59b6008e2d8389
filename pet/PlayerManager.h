#pragma once
#include <cstdint>

#include "base/IGameManager.h"
#include "engine/core/Behaviour.h"

class EatManager;
class PlayManager;
class WCManager;
namespace engine {
class Animator;
class AudioMixer;
class Toggle;
}

// The pet: its animator, its awake flag and its three need meters, which sit beside it on
// the managers' object. It saves the meters with a time stamp when the app loses focus or
// the house is left, and when the house starts again (0.1 s after it is enabled, from the
// saved values) or the app regains focus, the meters fall by the time away. While the
// tutorial runs that moment sets happiness 47, fullness 0 and toilet 0 and wakes the pet.
//
// Time away is read off the device clock in whole seconds as a 64-bit number and taken in
// 64 bits; a negative one (the clock set back, a save time ahead of the clock) counts as 0,
// so no meter rises. The save time keeps its int key ("timeOnSave").
class PlayerManager : public engine::Behaviour, public IGameManager {
public:
    ManagerStatus status() const override { return status_; }
    void Startup() override;

    void OnEnable() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDisable() override;

    // Reads the meters, the save time and the awake flag ("isAwake" other than 1 is asleep).
    void AutoLoadPrefs();
    // Writes them together and flushes; a manager that did not start (and so never read
    // them) writes nothing.
    void AutoSavePrefs();
    // Whole seconds since 1970-01-01 UTC.
    static std::int64_t DateTimeNowInSec();
    // The save of a focus loss: the save time is now, then AutoSavePrefs.
    void SaveNow();
    // The catch-up on the time away (or the tutorial's fixed values), then the falls go on.
    void Init();
    engine::Routine Waith(float Time);
    // The master-sound toggle: on is muted. It sets the mixer's level, the listener (0
    // muted, 1 on) and "Volume" (0 muted, 1 on), so the mute holds over other levels and
    // over a restart. At start the toggle is set from "Volume" without its handler.
    void ToggleZvuk();
    // The microphone toggle: off stops the voice listening (as its stop button does), on
    // starts it again. It is on at every start and not saved.
    void ToggleMikrofon();
    const engine::MethodTable& Methods() const override;

    // True once `_timePassed` has been computed for the current house start (the tutorial
    // is done and a catch-up ran since the house was enabled): the field's timers take it
    // off then, once.
    bool timePassedComputed() const { return timePassedComputed_; }

    engine::Toggle* isSoundOn = nullptr;
    engine::AudioMixer* mixer = nullptr;
    engine::Toggle* Mikrofon = nullptr;
    engine::Animator* anim = nullptr;
    engine::GameObject* eatCollider = nullptr;
    bool isAwake = false;
    PlayManager* play = nullptr;
    EatManager* eat = nullptr;
    WCManager* wc = nullptr;
    std::int64_t _timeOnAwake = 0;  // at the latest catch-up
    std::int64_t _timeOnSave = 0;   // when the meters were last saved
    float _timePassed = 0.f;        // the seconds between the two at the latest catch-up; never negative
    static constexpr std::int64_t Jan1st1970 = 0;  // the clock's epoch, in its seconds

    static constexpr float kTutorialHappiness = 47.f;
    static constexpr float kTutorialFullness = 0.f;
    static constexpr float kTutorialToilet = 0.f;

private:
    // The mixer's level and the listener for the sound on or muted.
    void ApplySound(bool muted);
    ManagerStatus status_ = ManagerStatus::Shutdown;
    bool timePassedComputed_ = false;
};
