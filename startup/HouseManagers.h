#pragma once
#include <vector>

#include "core/Managers.h"

// The house's start-up, where every manager is named: the registry's slots filled with the
// managers of their classes found on the registry's object, in the order they start.
std::vector<Managers::Slot> GatherHouseManagers(Managers& registry);

// Connects the house's start-up to what the floors under it cannot name: the registry
// gathers with GatherHouseManagers, and the coin manager, when it credits the mini-games'
// hand-over, empties it through the mini-games' hub, which knows every game's counters; and
// the pet's state machines may attach RandomAnimation to their states by name.
// The game does this once, with its scenes (RegisterGameScenes).
void ConnectHouseStartup();
