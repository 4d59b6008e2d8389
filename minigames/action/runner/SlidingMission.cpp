#include "minigames/action/runner/SlidingMission.h"

#include "minigames/action/runner/CharacterInputController.h"
#include "minigames/action/runner/TrackManager.h"

const float* SlidingMission::Targets() const {
    static const float t[4] = {20, 30, 75, 150};
    return t;
}

void SlidingMission::RunStart(TrackManager& track) { m_PreviousWorldDist = track.worldDistance(); }

// Only the distance run while sliding counts: the distance is followed every frame, so a
// slide does not also count the running since the last one.
void SlidingMission::Update(TrackManager& track) {
    if (track.characterController->isSliding()) progress += track.worldDistance() - m_PreviousWorldDist;
    m_PreviousWorldDist = track.worldDistance();
}
