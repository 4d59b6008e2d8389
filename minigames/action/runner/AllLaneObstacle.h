#pragma once
#include "minigames/action/runner/Obstacle.h"

// A barrier across the three lanes.
class AllLaneObstacle : public Obstacle {
public:
    void Spawn(TrackSegment& segment, float t) override;
};
