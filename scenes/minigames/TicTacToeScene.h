#pragma once

// Scene 8: tic-tac-toe, with its board "GridSpace0" to "GridSpace8", the side buttons
// "ButtonX" and "ButtonO", the mode buttons, the tallies and the game-over panel with its
// advert counter.
void BuildTicTacToeScene();
