/*
 * Passes the position straight on, as there is no lane to choose.
 */
#include "minigames/action/runner/AllLaneObstacle.h"

#include "minigames/action/runner/TrackSegment.h"

void AllLaneObstacle::Spawn(TrackSegment& segment, float t) { MakeAt(segment, t); }
