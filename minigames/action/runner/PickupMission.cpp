/*
 * Counts coins by adding what was gained since the last update, so progress carries over from run
 * to run.
 */
#include "minigames/action/runner/PickupMission.h"

#include "minigames/action/runner/CharacterInputController.h"
#include "minigames/action/runner/TrackManager.h"

const float* PickupMission::Targets() const {
    static const float t[4] = {1000, 2000, 3000, 4000};
    return t;
}

// The first update of a run then counts from zero, not from the last run's amount.
void PickupMission::RunStart(TrackManager&) { previousCoinAmount = 0; }

void PickupMission::Update(TrackManager& track) {
    const int coins = track.characterController->coins();
    progress += static_cast<float>(coins - previousCoinAmount);
    previousCoinAmount = coins;
}
