#pragma once

// Scene 12: 2048, with "GameManager", the board's canvas, the move sound "ZvukEffekt",
// the coin counter and the double-coins panels.
void BuildScene2048();
