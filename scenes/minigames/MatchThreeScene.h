#pragma once

// Scene 9: match three, with "ShapesManager", the piece, bonus and effect templates, the
// start panel and the game-over panels (the game-over one with its advert counter).
void BuildMatchThreeScene();
