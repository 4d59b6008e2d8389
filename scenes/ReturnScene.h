#pragma once

// Scene 7: the way back from the mini-games, a progress bar while the house loads.
void BuildReturnScene();
