#pragma once

// Registers every scene of the game with its build index, name and builder.
void RegisterGameScenes();
