#include "scenes/house/LivingRoom.h"

#include "engine/core/GameObject.h"

using engine::GameObject;

LivingRoomObjects BuildLivingRoom(GameObject* parent) {
    GameObject* room = GameObject::Create("LivingRoom", parent);
    return {room, GameObject::Create("DnevnaIkonice", room)};
}
