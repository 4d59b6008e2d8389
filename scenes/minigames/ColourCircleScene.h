#pragma once

// Scene 2: the colour circle, with "GameManager", "MainMenu" and its panels, the wheel of
// four sectors, the picker, "SoundManager" and the background sound.
void BuildColourCircleScene();
