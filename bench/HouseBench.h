#pragma once
// What the house's benchmarks share: the house opened after the tutorial in the living
// room and settled, and the time of a run of frames.
#include <chrono>
#include <functional>

#include "app/GameScenes.h"
#include "base/LoaderFlags.h"
#include "base/PrefKeys.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/DeviceClock.h"

namespace housebench {

// The house after the tutorial, opened in the living room and settled.
inline void OpenTheHouse() {
    engine::SceneManager::ClearRegistry();
    engine::Engine::Get().Reset();
    engine::PlayerPrefs::OpenInMemory();
    engine::DeviceClock::Set(1'700'000'000);
    engine::PlayerPrefs::SetInt(PrefKeys::kFirstLaunch, 1);
    engine::PlayerPrefs::SetInt(PrefKeys::kIsAwake, 1);
    engine::PlayerPrefs::SetInt(PrefKeys::kTimeOnSave, 1'700'000'000);
    for (const char* key : {PrefKeys::kPlayValue, PrefKeys::kEatValue, PrefKeys::kWcValue})
        engine::PlayerPrefs::SetFloat(key, 80.f);
    LoadingFlags::isFocus1 = true;
    RegisterGameScenes();
    engine::SceneManager::LoadScene(1);
    engine::SceneManager::EndOfFrame();
    engine::Engine::Get().RunSeconds(0.5);
}

// Microseconds per frame over `frames` frames, each run by `step` (frame i).
inline double FrameMicros(int frames, const std::function<void(int)>& step) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) step(i);
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / frames;
}

// A plain frame of whatever the engine holds.
inline void PlainFrame(int) { engine::Engine::Get().Step(); }

} // namespace housebench
