#pragma once

namespace engine {
class GameObject;
}

// The bedroom, hidden until the room controller enters it.
struct BedRoomObjects {
    engine::GameObject* room;
};
BedRoomObjects BuildBedRoom(engine::GameObject* parent = nullptr);
