/*
 * Declares the barricade's limits: lanes run from -1 to 1 with 0 in the middle, so an index scales
 * laneOffset directly.
 */
#pragma once
#include "minigames/action/runner/Obstacle.h"

// One or two barricades on neighbouring lanes.
class SimpleBarricade : public Obstacle {
public:
    void Spawn(TrackSegment& segment, float t) override;

    static constexpr int k_MinObstacleCount = 1;
    static constexpr int k_MaxObstacleCount = 2;
    static constexpr int k_LeftMostLaneIndex = -1;
    static constexpr int k_RightMostLaneIndex = 1;
};
