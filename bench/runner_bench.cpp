// A running frame of the endless runner at top speed, with ten segments ahead and their
// coins: the track, the runner, the contacts and the queries. It should take under 1 ms.
// Prints one line: "runner frame: <ms> ms".
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/GameScenes.h"
#include "engine/scene/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/DataFolders.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "minigames/action/runner/GameState1.h"
#include "minigames/action/runner/LoadoutState.h"
#include "minigames/action/runner/TrackManager.h"

namespace {
constexpr int kMeasuredFrames = 1200;

template <class F>
bool FramesUntil(F done, int most) {
    for (int i = 0; i < most && !done(); ++i) engine::Engine::Get().Step();
    return done();
}
} // namespace

int main() {
    char pattern[] = "/tmp/pethouse-bench-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    engine::DataFolders::SetWritable(folder);
    engine::SceneManager::ClearRegistry();
    engine::Engine::Get().Reset();
    engine::PlayerPrefs::OpenInMemory();
    RegisterGameScenes();
    engine::SceneManager::LoadScene(18);
    engine::SceneManager::EndOfFrame();

    auto* loadout = engine::GameObject::FindAny(LoadoutState::kName)->GetComponent<LoadoutState>();
    auto* game = engine::GameObject::FindAny(GameState1::kName)->GetComponent<GameState1>();
    TrackManager& track = *game->trackManager;
    if (!FramesUntil([&] { return loadout->runButton->interactable(); }, 600)) {
        std::fprintf(stderr, "runner bench: the packages did not load\n");
        return 1;
    }
    track.invincible = true;  // nothing stops the run
    loadout->runButton->Click();
    if (!FramesUntil([&] { return track.isMoving() && track.speed() >= track.maxSpeed; }, 60 * 40)) {
        std::fprintf(stderr, "runner bench: the run did not reach top speed\n");
        return 1;
    }
    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    for (int i = 0; i < kMeasuredFrames; ++i) engine::Engine::Get().Step();
    const double ms = std::chrono::duration<double, std::milli>(clock::now() - start).count() / kMeasuredFrames;
    std::printf("runner frame: %.3f ms\n", ms);

    engine::Engine::Get().Reset();
    std::filesystem::remove_all(folder);
    return 0;
}
