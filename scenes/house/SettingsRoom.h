#pragma once

namespace engine {
class GameObject;
class Toggle;
}
class Settings;

// The settings room "SettingsSoba", shown over the living room, hidden until entered. It
// carries `Settings` and its click `SettingsSoundPlayer`; on its canvas stand the buttons
// named after their handlers ("QuitSettings", "Privacy", "MoreGames" and each link), and
// the share and more-games buttons "btnShare" and "btnMoreGames" on colliders. Its
// floating-notification bar "FloatNotifBar" shows only while "imaFloatingIcon" is "true";
// the microphone's toggle "Mikrofon" (on at every start, not saved) stands on its canvas.
struct SettingsRoomObjects {
    engine::GameObject* room;
    engine::GameObject* FloatNotifBar;
    engine::Toggle* Mikrofon;
    Settings* settings;
};
SettingsRoomObjects BuildSettingsRoom(engine::GameObject* parent = nullptr);
