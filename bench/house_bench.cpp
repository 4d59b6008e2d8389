// Starting the house: building the scene, the seventeen start-ups and reading the item
// catalogue. It should take well under 20 ms.
#include <benchmark/benchmark.h>

#include "app/GameScenes.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"

namespace {

void BM_StartTheHouse(benchmark::State& state) {
    engine::SceneManager::ClearRegistry();
    engine::Engine::Get().Reset();
    engine::PlayerPrefs::OpenInMemory();
    RegisterGameScenes();
    for (auto _ : state) {
        engine::SceneManager::LoadScene(1);
        engine::SceneManager::EndOfFrame();
    }
    engine::Engine::Get().Reset();
}
BENCHMARK(BM_StartTheHouse)->Unit(benchmark::kMillisecond);

} // namespace
