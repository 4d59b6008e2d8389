#include "scenes/house/AgeRoom.h"

#include "engine/core/GameObject.h"
#include "scenes/SceneKit.h"

using engine::GameObject;

AgeRoomObjects BuildAgeRoom(GameObject* parent) {
    GameObject* room = SceneKit::Room("AgeGeneratorSoba", parent, {60, 0, 0}, false);
    GameObject* age = GameObject::Create("Age", room);
    return {room, age};
}
