#pragma once

namespace engine {
class GameObject;
}

// The settings room "SettingsSoba", shown over the living room, hidden until entered; its
// floating-notification bar "FloatNotifBar" shows only while "imaFloatingIcon" is "true".
struct SettingsRoomObjects {
    engine::GameObject* room;
    engine::GameObject* FloatNotifBar;
};
SettingsRoomObjects BuildSettingsRoom(engine::GameObject* parent = nullptr);
