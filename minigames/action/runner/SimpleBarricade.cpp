/*
 * Picks a random count and starting lane, then places the barricades side by side at one point of
 * the segment.
 */
#include "minigames/action/runner/SimpleBarricade.h"

#include "engine/util/Random.h"
#include "minigames/action/runner/TrackManager.h"
#include "minigames/action/runner/TrackSegment.h"

using engine::Random;

void SimpleBarricade::Spawn(TrackSegment& segment, float t) {
    // The upper bound is exclusive, hence the + 1 here and for the lane.
    const int count = Random::Range(k_MinObstacleCount, k_MaxObstacleCount + 1);
    int lane = Random::Range(k_LeftMostLaneIndex, k_RightMostLaneIndex + 1);
    engine::Vector3 position;
    engine::Quaternion rotation;
    segment.GetPointAt(t, position, rotation);
    for (int i = 0; i < count; ++i) {
        const engine::Vector3 lanePosition =
            position + (rotation * engine::Vector3::right()) * (static_cast<float>(lane) * segment.manager->laneOffset);
        MakeOn(segment, lanePosition, rotation);
        // Past the right lane it wraps round: two barricades starting at lane 1 take lanes 1 and
        // -1.
        lane = lane + 1 > k_RightMostLaneIndex ? k_LeftMostLaneIndex : lane + 1;
    }
}
