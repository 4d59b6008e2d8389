// A frame of the house in the living room, with the room controller, the three meters and
// the pet running, against a frame of an empty scene (target: under 0.2 ms); and one entry
// into the kitchen.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/GameScenes.h"
#include "base/LoaderFlags.h"
#include "base/PrefKeys.h"
#include "core/Managers.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/DeviceClock.h"
#include "rooms/RoomManager.h"

namespace {

using Clock = std::chrono::steady_clock;

// The house after the tutorial, opened in the living room and settled.
void OpenTheHouse() {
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

// Microseconds per frame of whatever the engine holds now.
double FrameMicros(int frames) {
    const auto start = Clock::now();
    for (int i = 0; i < frames; ++i) engine::Engine::Get().Step();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / frames;
}

void BM_HouseFrameInTheLivingRoom(benchmark::State& state) {
    engine::Engine::Get().Reset();
    engine::Engine::Get().Step();
    const double empty = FrameMicros(2000);
    OpenTheHouse();
    for (auto _ : state) engine::Engine::Get().Step();
    const double house = FrameMicros(2000);
    state.counters["empty_frame_us"] = empty;
    state.counters["house_frame_us"] = house;
    state.counters["ratio_to_empty"] = empty > 0 ? house / empty : 0;
    engine::Engine::Get().Reset();
}
BENCHMARK(BM_HouseFrameInTheLivingRoom)->Unit(benchmark::kMicrosecond);

// The entry alone: a frame between entries (not timed) lets the routines it starts run on.
void BM_GoToKitchen(benchmark::State& state) {
    OpenTheHouse();
    RoomManager& room = *Managers::Room;
    for (auto _ : state) {
        room.goToKitchen();
        state.PauseTiming();
        engine::Engine::Get().Step();
        state.ResumeTiming();
    }
    engine::Engine::Get().Reset();
}
BENCHMARK(BM_GoToKitchen)->Unit(benchmark::kMicrosecond);

} // namespace
