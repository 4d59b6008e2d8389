#pragma once

// Scene 1: the pet's house, with the managers' object "GameManagers", the rooms, the
// heads-up display and the camera.
void BuildHouseScene();
