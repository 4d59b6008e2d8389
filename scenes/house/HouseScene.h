#pragma once

// Scene 1: the pet's house: the camera, the rooms (one builder each, beside this file),
// the pet, the heads-up display and the panels, and the managers' object "GameManagers",
// whose managers are wired here to the objects the builders return.
void BuildHouseScene();
