#pragma once

// The match-three input: waiting, a piece selected, a move running.
enum class GameState { None = 0, SelectionStarted = 1, Animating = 2 };
