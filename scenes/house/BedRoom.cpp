#include "scenes/house/BedRoom.h"

#include "scenes/SceneKit.h"

// Behind the living room: the bedroom has no camera preset of its own.
BedRoomObjects BuildBedRoom(engine::GameObject* parent) { return {SceneKit::Room("BedRoom", parent, {0, 0, -50}, false)}; }
