#pragma once

// Registers every scene of the game with its build index, name and builder, and connects
// the house's start-up (startup/HouseManagers.h).
void RegisterGameScenes();
