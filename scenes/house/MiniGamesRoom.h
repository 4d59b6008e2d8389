#pragma once

namespace engine {
class GameObject;
}

// The mini-games room "MiniGamesSoba", hidden until entered.
struct MiniGamesRoomObjects {
    engine::GameObject* room;
};
MiniGamesRoomObjects BuildMiniGamesRoom(engine::GameObject* parent = nullptr);
