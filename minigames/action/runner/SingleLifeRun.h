#pragma once
#include "minigames/action/runner/Modifier.h"

// A run with one life only.
class SingleLifeRun : public Modifier {
public:
    void OnRunTick(GameState1& state) override;
    bool OnRunEnd(GameState1& state) override;
};
