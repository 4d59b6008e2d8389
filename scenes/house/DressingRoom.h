#pragma once

namespace engine {
class GameObject;
}

// The dressing room "Presvlacenje1", hidden until the room controller enters it.
struct DressingRoomObjects {
    engine::GameObject* room;
};
DressingRoomObjects BuildDressingRoom(engine::GameObject* parent = nullptr);
