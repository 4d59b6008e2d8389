#pragma once
#include "engine/core/Behaviour.h"

class HighscoreUI;

// A high-score panel: the first rows of the profile's table, with the player's own row
// placed where its score falls when asked for.
class Leaderboard : public engine::Behaviour {
public:
    engine::GameObject* entriesRoot = nullptr;
    int entriesCount = 10;
    HighscoreUI* playerEntry = nullptr;
    bool forcePlayerDisplay = false;
    bool displayPlayer = true;

    void Open();
    void Populate();
    void Close();
    const engine::MethodTable& Methods() const override;
};
