#pragma once

namespace engine {
class GameObject;
class Toggle;
}

// The settings room "SettingsSoba", shown over the living room, hidden until entered; its
// floating-notification bar "FloatNotifBar" shows only while "imaFloatingIcon" is "true";
// the microphone's toggle "Mikrofon" (on at every start, not saved) on its canvas.
struct SettingsRoomObjects {
    engine::GameObject* room;
    engine::GameObject* FloatNotifBar;
    engine::Toggle* Mikrofon;
};
SettingsRoomObjects BuildSettingsRoom(engine::GameObject* parent = nullptr);
