/*
 * Holds the shared game data, built at the first call of Shared, and picks a level's background
 * colour.
 */
#include "minigames/arcade/clock/GameManagerData.h"

GameManagerData& GameManagerData::Shared() {
    static GameManagerData data;
    return data;
}

engine::Color GameManagerData::LevelColour(int level) const {
    if (BackGround.empty()) return engine::Color::white();
    const int n = static_cast<int>(BackGround.size());
    // Adding n keeps the index from going negative: with 5 colours, level 6 gives 0 and level 0
    // gives 4.
    return BackGround[static_cast<std::size_t>(((level - 1) % n + n) % n)];
}
