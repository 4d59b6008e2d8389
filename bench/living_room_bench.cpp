// One frame of the house in the living room after the tutorial while a finger drags the
// room's pan back and forth, the need percentages flash (the room is entered again each
// 3 s, which starts the flashes) and the gift poll shows and hides the gift icon (a video
// ready for 5 s, then none for 5 s), against a frame of an empty scene (house goal: under
// 0.2 ms).
#include <benchmark/benchmark.h>

#include "HouseBench.h"
#include "core/Managers.h"
#include "engine/input/Input.h"
#include "host/ads/adsKovo.h"
#include "rooms/RoomManager.h"

namespace {

// The house, with a finger down on the living room.
void OpenTheHouse() {
    housebench::OpenTheHouse();
    engine::Input::PushPointerDown({540, 1500});
}

// The next frame of the drag: 8 pixels a frame, turning every second; the room entered
// again every 3 s; a video ready every other 5 s.
void Step(int frame) {
    adsKovo::IMA_rewardVideo = (frame / 300) % 2 == 0;
    const float phase = static_cast<float>(frame % 120);
    const float x = phase < 60 ? 300.f + 8.f * phase : 780.f - 8.f * (phase - 60.f);
    engine::Input::PushPointerMove({x, 1500});
    if (frame % 180 == 0 && Managers::Room) Managers::Room->goToLivingRoom();
    engine::Engine::Get().Step();
}

void BM_LivingRoomFrameWithThePanAndFlashes(benchmark::State& state) {
    engine::Engine::Get().Reset();
    engine::Engine::Get().Step();
    const double empty = housebench::FrameMicros(2000, housebench::PlainFrame);
    OpenTheHouse();
    int frame = 0;
    for (auto _ : state) Step(frame++);
    const double house = housebench::FrameMicros(2000, Step);
    state.counters["empty_frame_us"] = empty;
    state.counters["house_frame_us"] = house;
    state.counters["ratio_to_empty"] = empty > 0 ? house / empty : 0;
    engine::Engine::Get().Reset();
}
BENCHMARK(BM_LivingRoomFrameWithThePanAndFlashes)->Unit(benchmark::kMicrosecond);

} // namespace
