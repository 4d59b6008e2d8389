#include "minigames/action/runner/AllLaneObstacle.h"

#include "minigames/action/runner/TrackSegment.h"

void AllLaneObstacle::Spawn(TrackSegment& segment, float t) {
    engine::Vector3 position;
    engine::Quaternion rotation;
    segment.GetPointAt(t, position, rotation);
    MakeOn(segment, position, rotation);
}
