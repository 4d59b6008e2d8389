// A frame of the house in the living room, with the room controller, the three meters and
// the pet running, against a frame of an empty scene (target: under 0.2 ms); and one entry
// into the kitchen.
#include <benchmark/benchmark.h>

#include "HouseBench.h"
#include "core/Managers.h"
#include "rooms/RoomManager.h"

namespace {

using housebench::FrameMicros;
using housebench::OpenTheHouse;
using housebench::PlainFrame;

void BM_HouseFrameInTheLivingRoom(benchmark::State& state) {
    engine::Engine::Get().Reset();
    engine::Engine::Get().Step();
    const double empty = FrameMicros(2000, PlainFrame);
    OpenTheHouse();
    for (auto _ : state) engine::Engine::Get().Step();
    const double house = FrameMicros(2000, PlainFrame);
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
