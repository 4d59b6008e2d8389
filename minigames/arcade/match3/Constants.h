#pragma once

// The match-three board's fixed values.
struct Constants {
    static constexpr int Rows = 8;
    static constexpr int Columns = 6;
    // Seconds a swap takes.
    static constexpr float AnimationDuration = 0.2f;
    // Seconds of fall per cell.
    static constexpr float MoveAnimationMinDuration = 0.05f;
    // Lifetime of a removal effect.
    static constexpr float ExplosionDuration = 0.3f;
    // Before the hint, and between its repeats.
    static constexpr float WaitBeforePotentialMatchesCheck = 2.f;
    // Per step of the hint's fading.
    static constexpr float OpacityAnimationFrameDelay = 0.05f;
    static constexpr int MinimumMatches = 3;
    // Pieces in one move that earn a bonus.
    static constexpr int MinimumMatchesForBonus = 4;
};
