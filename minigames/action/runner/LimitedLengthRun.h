#pragma once
#include "minigames/action/runner/Modifier.h"

// A run that ends at a given distance, back to the loadout.
class LimitedLengthRun : public Modifier {
public:
    explicit LimitedLengthRun(float distance) : distance(distance) {}
    float distance;

    void OnRunTick(GameState1& state) override;
    bool OnRunEnd(GameState1& state) override;
};
