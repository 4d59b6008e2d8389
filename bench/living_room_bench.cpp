// One frame of the house in the living room after the tutorial while a finger drags the
// room's pan back and forth and the need percentages flash (the room is entered again each
// 3 s, which starts the flashes), against a frame of an empty scene (house goal: under 0.2 ms).
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/GameScenes.h"
#include "base/LoaderFlags.h"
#include "base/PrefKeys.h"
#include "core/Managers.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"
#include "rooms/RoomManager.h"

namespace {

using Clock = std::chrono::steady_clock;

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
    engine::Input::PushPointerDown({540, 1500});
}

// The next frame of the drag: 40 pixels a frame, turning every second; the room entered
// again every 3 s.
void Step(long frame) {
    const float phase = static_cast<float>(frame % 120);
    const float x = phase < 60 ? 300.f + 8.f * phase : 780.f - 8.f * (phase - 60.f);
    engine::Input::PushPointerMove({x, 1500});
    if (frame % 180 == 0 && Managers::Room) Managers::Room->goToLivingRoom();
    engine::Engine::Get().Step();
}

double FrameMicros(int frames, bool house) {
    const auto start = Clock::now();
    for (int i = 0; i < frames; ++i) {
        if (house)
            Step(i);
        else
            engine::Engine::Get().Step();
    }
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / frames;
}

void BM_LivingRoomFrameWithThePanAndFlashes(benchmark::State& state) {
    engine::Engine::Get().Reset();
    engine::Engine::Get().Step();
    const double empty = FrameMicros(2000, false);
    OpenTheHouse();
    long frame = 0;
    for (auto _ : state) Step(frame++);
    const double house = FrameMicros(2000, true);
    state.counters["empty_frame_us"] = empty;
    state.counters["house_frame_us"] = house;
    state.counters["ratio_to_empty"] = empty > 0 ? house / empty : 0;
    engine::Engine::Get().Reset();
}
BENCHMARK(BM_LivingRoomFrameWithThePanAndFlashes)->Unit(benchmark::kMicrosecond);

} // namespace
