/*
 * Sets progress back to 0 when a run starts and then overwrites it with the track's distance on
 * each update.
 */
#include "minigames/action/runner/SingleRunMission.h"

#include "minigames/action/runner/TrackManager.h"

const float* SingleRunMission::Targets() const {
    static const float t[4] = {500, 1000, 1500, 2000};
    return t;
}

void SingleRunMission::RunStart(TrackManager&) { progress = 0; }

void SingleRunMission::Update(TrackManager& track) { progress = track.worldDistance(); }
