#pragma once

namespace engine {
class GameObject;
}

// The cooking mixer "MixerFood", hidden until the room controller enters it.
struct MixerRoomObjects {
    engine::GameObject* room;
};
MixerRoomObjects BuildMixerRoom(engine::GameObject* parent = nullptr);
