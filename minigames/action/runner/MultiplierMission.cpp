/*
 * Records the highest multiplier seen in a run. RunStart clears it, and Update only raises it, so
 * later drops do not count.
 */
#include "minigames/action/runner/MultiplierMission.h"

#include "minigames/action/runner/TrackManager.h"

const float* MultiplierMission::Targets() const {
    static const float t[4] = {3, 5, 8, 10};
    return t;
}

void MultiplierMission::RunStart(TrackManager&) { progress = 0; }

void MultiplierMission::Update(TrackManager& track) {
    if (static_cast<float>(track.multiplier()) > progress) progress = static_cast<float>(track.multiplier());
}
