/*
 * Creates the bare mixer room at x = 20, hidden until entered.
 */
#include "scenes/house/MixerRoom.h"

#include "scenes/SceneKit.h"

using engine::GameObject;

MixerRoomObjects BuildMixerRoom(GameObject* parent) {
    GameObject* room = SceneKit::Room("MixerFood", parent, {20, 0, -3}, false);
    return {room};
}
