// One frame of a busy scene: 10,000 behaviours with an empty Update and 1,000 routines
// waiting on game seconds. The frame should cost well under a millisecond.
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/scene/Engine.h"
#include "engine/time/Time.h"

namespace {

struct Idle : engine::Behaviour {
    void Update() override {}
};

struct Waiter : engine::Behaviour {
    engine::Routine Wait() {
        for (;;) co_await engine::Seconds(1000.0);
    }
};

void BM_FrameOfTenThousandBehaviours(benchmark::State& state) {
    engine::Engine& e = engine::Engine::Get();
    e.Reset();
    for (int i = 0; i < 10000; ++i) engine::GameObject::Create("idle")->AddComponent<Idle>();
    for (int i = 0; i < 1000; ++i) {
        auto& w = engine::GameObject::Create("waiter")->AddComponent<Waiter>();
        w.StartCoroutine(w.Wait());
    }
    e.Step();  // Start() for everyone
    for (auto _ : state) e.Step();
    state.counters["behaviours"] = static_cast<double>(e.behaviourCount());
    e.Reset();
}
BENCHMARK(BM_FrameOfTenThousandBehaviours)->Unit(benchmark::kMicrosecond);

} // namespace
