#pragma once

// Scene 5, in landscape: the bow-and-arrow game, with the bow "Bow" (the controller), the
// "target", the arrow catcher "Cube", the aiming backdrop, "Main Camera", and the canvases
// "menuCanvas", "instructionsCanvas", "highscoreCanvas", "gameCanvas" and "gameOverCanvas".
void BuildBowAndArrowScene();
