#include "scenes/house/SettingsRoom.h"

#include "engine/core/GameObject.h"
#include "scenes/SceneKit.h"

using engine::GameObject;

SettingsRoomObjects BuildSettingsRoom(GameObject* parent) {
    GameObject* room = SceneKit::Room("SettingsSoba", parent, {0, 0, -2}, false);
    GameObject* floatNotifBar = GameObject::Create("FloatNotifBar", room);
    floatNotifBar->SetActive(false);
    return {room, floatNotifBar};
}
