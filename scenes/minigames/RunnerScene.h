#pragma once

// Scene 18: the endless runner, with its state host "GameManager" and the states
// "Loadout", "Game" and "GameOver", the runner "RunnerRoot", the track, the music and the
// loadout, run, game-over and quit screens.
void BuildRunnerScene();
