/*
 * Runs two routines against one static level, one lowering it and one refilling it; Update
 * restarts whichever has ended and stores changes.
 */
#include "pet/Stroksi.h"

#include "base/PrefKeys.h"
#include "engine/prefs/PlayerPrefs.h"

using engine::PlayerPrefs;

namespace {
constexpr int kFull = 100;
}

void Stroksi::Awake() {
    StrokaLevel = PlayerPrefs::GetInt(PrefKeys::kStrokaLevel1, StrokaLevel);
}

void Stroksi::Update() {
    if (!downRunning_) StartCoroutine(Down());
    if (!upRunning_) StartCoroutine(Up());
    // Written when it changes: the stored value is the same as a write every frame.
    if (!saved_ || *saved_ != StrokaLevel) {
        // saved_ starts empty, so the first Update writes even an unchanged level.
        PlayerPrefs::SetInt(PrefKeys::kStrokaLevel1, StrokaLevel);
        saved_ = StrokaLevel;
    }
}

engine::Routine Stroksi::Down() {
    downRunning_ = true;
    while (StrokaLevel > 0) {
        StrokaLevel -= 1;
        co_await engine::Seconds(DecSpeed);
    }
    downRunning_ = false;
}

engine::Routine Stroksi::Up() {
    upRunning_ = true;
    // Ends when a wait finds the level still at 100; Update then starts the routine again.
    while (StrokaLevel < kFull) {
        StrokaLevel = kFull;
        co_await engine::Seconds(DecSpeed);
    }
    upRunning_ = false;
}
