/*
 * Places the dressing room's root at x 60, matching the camera's dressing preset.
 */
#include "scenes/house/DressingRoom.h"

#include "scenes/SceneKit.h"

using engine::GameObject;

DressingRoomObjects BuildDressingRoom(GameObject* parent) {
    GameObject* room = SceneKit::Room("Presvlacenje1", parent, {60, 0, 0}, false);
    return {room};
}
