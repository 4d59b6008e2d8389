#pragma once

// Scene 3: tap and jump, with the ball "Player" on its floor, the bar pairs and their
// template, the spawner, the following camera, the sounds and "Canvas_ingameUI".
void BuildTapAndJumpScene();
