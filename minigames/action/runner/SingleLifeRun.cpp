/*
 * Caps the lives on every tick, so one gained during the run is taken away again, and returns to
 * the loadout at the end.
 */
#include "minigames/action/runner/SingleLifeRun.h"

#include "minigames/action/runner/CharacterInputController.h"
#include "minigames/action/runner/GameState1.h"
#include "minigames/action/runner/TrackManager.h"

void SingleLifeRun::OnRunTick(GameState1& state) {
    int& life = state.trackManager->characterController->currentLife();
    if (life > 1) life = 1;
}

bool SingleLifeRun::OnRunEnd(GameState1& state) {
    state.QuitToLoadout();
    return false;
}
