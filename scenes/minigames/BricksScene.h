#pragma once

// Scene 15: bricks, with "MainCanvas" and its panels, the walls, the paddle and its handle,
// the ball, the rows of bricks and their four templates, the bottom trigger and line, and
// the sounds "LoopSnd" and "GameOverZvuk".
void BuildBricksScene();
