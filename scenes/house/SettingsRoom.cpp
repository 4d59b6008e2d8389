#include "scenes/house/SettingsRoom.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "scenes/SceneKit.h"

using engine::GameObject;

SettingsRoomObjects BuildSettingsRoom(GameObject* parent) {
    GameObject* room = SceneKit::Room("SettingsSoba", parent, {0, 0, -2}, false);
    GameObject* floatNotifBar = GameObject::Create("FloatNotifBar", room);
    floatNotifBar->SetActive(false);
    GameObject* canvas = SceneKit::Canvas("SettingsCanvas", 2, room);
    auto& microphone = SceneKit::Element("Mikrofon", canvas, {300, 400}, {150, 150})->AddComponent<engine::Toggle>();
    microphone.SetIsOnWithoutNotify(true);
    return {room, floatNotifBar, &microphone};
}
