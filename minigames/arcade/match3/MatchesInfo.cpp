/*
 * Gathers matched pieces as handles without duplicates, so overlapping lines can be added one
 * after another.
 */
#include "minigames/arcade/match3/MatchesInfo.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "minigames/arcade/match3/ShapesManager.h"

namespace {
constexpr const char* kRead = "Puklo";
} // namespace

void MatchesInfo::AddObject(engine::GameObject* go) {
    if (!go) return;
    if (std::none_of(matchedCandies.begin(), matchedCandies.end(), [&](const engine::ObjectRef& r) { return r.Is(go); }))
        matchedCandies.emplace_back(go);
}

void MatchesInfo::AddObjectRange(const std::vector<engine::GameObject*>& gos) {
    for (engine::GameObject* go : gos) AddObject(go);
}

// Although const, each call advances the shared ShapesManager::Timer, even when there are no
// pieces: two calls add 0.2 s. Keep the result rather than calling again, or read matchedCandies
// directly to leave the clock alone.
std::vector<engine::GameObject*> MatchesInfo::MatchedCandy() const {
    engine::Log::Info(kRead);
    ShapesManager::Timer += kTimeBought;
    std::vector<engine::GameObject*> out;
    for (const engine::ObjectRef& r : matchedCandies)
        if (engine::GameObject* go = r.get()) out.push_back(go);
    return out;
}
