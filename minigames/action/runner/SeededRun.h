#pragma once
#include "minigames/action/runner/Modifier.h"

// The week's run: every run of a week gets the same track.
class SeededRun : public Modifier {
public:
    SeededRun();
    static constexpr int k_DaysInAWeek = 7;

    void OnRunStart(GameState1& state) override;
    bool OnRunEnd(GameState1& state) override;

    int seed() const { return m_Seed; }

private:
    int m_Seed;
};
