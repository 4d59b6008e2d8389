#pragma once

// Scene 6: the car game, with "MainManager" (the controller), the player's car "car", the
// engine sound "audio", the road, the call-up and removal lines, the six oncoming-object
// templates and the four explosions, and the panels "StartPanel", "GameOverPanel",
// "VideoReward" and "ContinueVideo".
void BuildCarGameScene();
