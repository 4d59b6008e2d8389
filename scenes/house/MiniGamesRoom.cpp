#include "scenes/house/MiniGamesRoom.h"

#include "scenes/SceneKit.h"

using engine::GameObject;

MiniGamesRoomObjects BuildMiniGamesRoom(GameObject* parent) {
    GameObject* room = SceneKit::Room("MiniGamesSoba", parent, {60, 0, 0}, false);
    return {room};
}
