#pragma once

// Scene 4: the clock jump, with the clocks' parent "Clocks" (LevelControl and the survival
// grid), the point, the clock template, and the screens on "Canvas" (ClockJumpScreens).
void BuildClockJumpScene();
