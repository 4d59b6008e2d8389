/*
 * Ends a run by distance: the tick sets the runner's life to 0 at the limit, and OnRunEnd then
 * returns to the loadout.
 */
#include "minigames/action/runner/LimitedLengthRun.h"

#include "minigames/action/runner/CharacterInputController.h"
#include "minigames/action/runner/GameState1.h"
#include "minigames/action/runner/TrackManager.h"

void LimitedLengthRun::OnRunTick(GameState1& state) {
    if (state.trackManager->worldDistance() >= distance) state.trackManager->characterController->currentLife() = 0;
}

bool LimitedLengthRun::OnRunEnd(GameState1& state) {
    state.QuitToLoadout();
    return false;
}
