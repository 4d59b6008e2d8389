#pragma once

namespace engine {
class Button;
class GameObject;
class Toggle;
}
class Settings;

// The settings room "SettingsSoba", shown over the living room, hidden until entered. It
// carries `Settings` and its click `SettingsSoundPlayer`; on its canvas stand the buttons
// named after their handlers ("QuitSettings", "Privacy", "MoreGames" and each link), and
// the share and more-games buttons "btnShare" and "btnMoreGames" on colliders. A second
// column holds the room controller's "share_Adroid", "Like" (each with its reward mark) and
// "OtvoriRate", the microphone's toggle "Mikrofon" (on at every start, not saved), the
// sound switch "isSoundOn", the push toggle "_PushNotif" and the floating-notification bar
// "FloatNotifBar" with its toggle "_FloatNotif"; the bar shows only while "imaFloatingIcon"
// is "true". The owners of these handlers bind them.
struct SettingsRoomObjects {
    engine::GameObject* room;
    engine::GameObject* FloatNotifBar;
    engine::Toggle* Mikrofon;
    Settings* settings;
    engine::Button* share;
    engine::Button* like;
    engine::Button* openRate;
    engine::GameObject* zlatniciShare;
    engine::GameObject* zlatniciLike;
    engine::Toggle* isSoundOn;
    engine::Toggle* pushNotif;
    engine::Toggle* floatNotif;
};
SettingsRoomObjects BuildSettingsRoom(engine::GameObject* parent = nullptr);
