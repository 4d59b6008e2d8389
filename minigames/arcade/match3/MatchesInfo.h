#pragma once
#include <vector>

#include "engine/core/ObjectRef.h"
#include "minigames/arcade/match3/BonusType.h"

// Pieces found in lines, each once, and the bonuses met among them. Every reading of the
// pieces adds 0.1 s to the game clock ("Puklo" in the log): looking up matches buys time.
class MatchesInfo {
public:
    static constexpr float kTimeBought = 0.1f;

    std::vector<engine::ObjectRef> matchedCandies;
    BonusType BonusesContained = BonusType::None;

    void AddObject(engine::GameObject* go);
    void AddObjectRange(const std::vector<engine::GameObject*>& gos);
    // The distinct pieces that still exist.
    std::vector<engine::GameObject*> MatchedCandy() const;
};
