/*
 * Turns load requests into scene switches that are made in EndOfFrame, so the code asking for a
 * load finishes its frame in the old scene. A plain load sits in a single slot and background
 * loads in a queue; each call makes at most one switch, and the plain load goes first. Both end in
 * Activate, which hands the registered builder to the engine and tells the listeners about the
 * unload.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {
struct Entry {
    std::string name;
    SceneManager::Builder builder;
};
struct State {
    std::map<int, Entry> registry;
    int pendingLoad = -1;                                 // a LoadScene request
    std::vector<std::shared_ptr<AsyncOperation>> async;   // background loads, oldest first
    std::vector<std::pair<int, SceneManager::UnloadedListener>> unloaded;
    int nextListener = 1;
};
// Built on first use, so scenes can also be registered during static initialization of other
// source files.
State& state() {
    static State s;
    return s;
}
constexpr float kHeldProgress = 0.9f;
constexpr float kProgressPerFrame = 0.3f;

void Activate(int index) {
    const Entry& e = state().registry.at(index);
    // Copied before the switch, because the listeners run in the middle of it and must be told of
    // the scene that was left.
    const SceneInfo old = SceneManager::GetActiveScene();
    Engine::Get().SwitchScene(index, e.name, e.builder, [old] {
        // A copy: a listener may add or remove listeners.
        const auto listeners = state().unloaded;
        // A listener removed by an earlier one is still called this time; one added waits for the
        // next unload.
        for (const auto& [id, listener] : listeners) listener(old);
    });
}
} // namespace

void SceneManager::Register(int buildIndex, const std::string& name, Builder builder) {
    state().registry[buildIndex] = Entry{name, std::move(builder)};
}

void SceneManager::ClearRegistry() { state().registry.clear(); }

bool SceneManager::IsRegistered(int buildIndex) { return state().registry.count(buildIndex) > 0; }

int SceneManager::IndexOf(const std::string& name) {
    // The map is ordered by index, so among scenes sharing a name the lowest index wins.
    for (const auto& [index, e] : state().registry)
        if (e.name == name) return index;
    return -1;
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(state().registry.size()); }

void SceneManager::LoadScene(int buildIndex) {
    if (!IsRegistered(buildIndex)) {
        Log::Error("LoadScene: no scene with build index " + std::to_string(buildIndex));
        return;
    }
    // A second request before the end of the frame replaces the first.
    state().pendingLoad = buildIndex;
}

void SceneManager::LoadScene(const std::string& name) {
    const int index = IndexOf(name);
    if (index < 0) {
        Log::Error("LoadScene: no scene named " + name);
        return;
    }
    LoadScene(index);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    if (!IsRegistered(buildIndex)) {
        Log::Error("LoadSceneAsync: no scene with build index " + std::to_string(buildIndex));
        auto failed = std::make_shared<AsyncOperation>(buildIndex);
        // Marked done at once, since this operation never enters the queue that would finish it.
        failed->done_ = true;
        return failed;
    }
    for (const auto& op : state().async)
        if (op->buildIndex() == buildIndex && !op->isDone()) return op;
    auto op = std::make_shared<AsyncOperation>(buildIndex);
    state().async.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    const int index = IndexOf(name);
    if (index < 0) {
        Log::Error("LoadSceneAsync: no scene named " + name);
        auto failed = std::make_shared<AsyncOperation>(-1);
        failed->done_ = true;
        return failed;
    }
    return LoadSceneAsync(index);
}

SceneInfo SceneManager::GetActiveScene() {
    const Scene& s = Engine::Get().activeScene();
    return {s.buildIndex(), s.name()};
}

bool SceneManager::loadPending() { return state().pendingLoad >= 0 || !state().async.empty(); }

void SceneManager::EndOfFrame() {
    State& s = state();
    if (s.pendingLoad >= 0) {
        const int index = s.pendingLoad;
        // Cleared before the switch, so a load requested while the new scene is being built is
        // kept for the next call.
        s.pendingLoad = -1;
        Activate(index);
        return;
    }
    if (s.async.empty()) return;
    // Only the oldest background load advances; the others wait their turn.
    std::shared_ptr<AsyncOperation> op = s.async.front();
    if (op->progress_ < kHeldProgress) {
        ++op->framesLoading_;
        // Gives 0.3, 0.6, then 0.9 on the third call, which may go on to activate the scene. While
        // activation is withheld the load stays at 0.9 and blocks those behind it.
        op->progress_ = std::min(kHeldProgress, kProgressPerFrame * static_cast<float>(op->framesLoading_));
    }
    if (op->progress_ < kHeldProgress || !op->allow_) return;
    s.async.erase(s.async.begin());
    op->progress_ = 1.f;
    op->done_ = true;
    Activate(op->buildIndex());
}

int SceneManager::AddSceneUnloaded(UnloadedListener listener) {
    if (!listener) return 0;
    const int id = state().nextListener++;
    state().unloaded.emplace_back(id, std::move(listener));
    return id;
}

void SceneManager::RemoveSceneUnloaded(int id) {
    std::erase_if(state().unloaded, [id](const auto& entry) { return entry.first == id; });
}

// The registry stays, and so does nextListener: an id handed out earlier can't remove a listener
// added later.
void SceneManager::Reset() {
    state().pendingLoad = -1;
    state().async.clear();
    state().unloaded.clear();
}

} // namespace engine
