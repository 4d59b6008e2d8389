#pragma once

namespace engine {
class GameObject;
}

// The living room: the house's first room, where the camera starts.
struct LivingRoomObjects {
    engine::GameObject* room;
    engine::GameObject* dnevnaIkonice;  // the room's icons, which the level-up hides
};
LivingRoomObjects BuildLivingRoom(engine::GameObject* parent = nullptr);
