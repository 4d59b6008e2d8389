#include "scenes/house/BedRoom.h"

#include "scenes/SceneKit.h"

// Each room's set stands 20 units right of the one before.
BedRoomObjects BuildBedRoom(engine::GameObject* parent) { return {SceneKit::Room("BedRoom", parent, {60, 0, 0}, false)}; }
