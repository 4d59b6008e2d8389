#pragma once
#include <memory>
#include <vector>

#include "engine/math/Color.h"

namespace engine {
class AudioClip;
}

// The clock jump's one shared data asset: the level being played, the stars collected and
// the best survival score live as long as the app runs (the best score is also kept in
// the preferences); the colours, the time limits of the levels (level n at index n - 1,
// one per level file) and the clips are the asset's own values.
class GameManagerData {
public:
    // The one instance.
    static GameManagerData& Shared();

    int levelUnlock = 1;
    int currenLevel = 1;
    int highScore = 0;
    int star = 0;
    engine::Color Clock = engine::Color::white();
    engine::Color ActiveClock = engine::Color::white();
    engine::Color colorUiLock = engine::Color::white();
    engine::Color colorUiUnlock = engine::Color::white();
    engine::Color colorUiActive = engine::Color::white();
    std::vector<engine::Color> BackGround;
    std::vector<int> timeLevel;
    bool sound = true;
    std::shared_ptr<engine::AudioClip> pointClip, clockClip, winClip, gameoverClup;

    // The background colour of a level, the list used round and round.
    engine::Color LevelColour(int level) const;
};
