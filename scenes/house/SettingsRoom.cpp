#include "scenes/house/SettingsRoom.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "rooms/settings/Settings.h"
#include "rooms/settings/SettingsSoundPlayer.h"
#include "rooms/settings/btnMoreGames.h"
#include "rooms/settings/btnShare.h"
#include "scenes/SceneKit.h"

using engine::GameObject;

namespace {

// The buttons of the room, each named after the handler it is bound to.
constexpr const char* kButtons[] = {
    "QuitSettings", "Privacy", "MoreGames", "RuskAndSevi", "MiroPromotion", "TrelkVaun", "BriskoOpen", "Pavo1",
    "OpenGorfa", "PavoPro", "Pavo2", "Quob", "Vorna", "QuobOpen", "KeshOpen", "KeshOpen2", "FeskoOpen", "DornelOpen",
    "Hamby", "KeshOpenSettings", "FeskoOpenSettings", "HambySettings", "OpenSevi"};

// The clips are not part of the repository: each is a short silent clip of its name.
constexpr float kClipSeconds = 0.3f;

// A button on a collider in the room's set, `x` units to the side.
GameObject* ColliderButton(const char* name, GameObject* room, float x) {
    GameObject* o = GameObject::Create(name, room);
    o->transform().SetLocalPosition({x, -1.5f, 0});
    o->AddComponent<engine::BoxCollider>().SetSize({0.4f, 0.25f, 0.1f});
    auto& sound = o->AddComponent<engine::AudioSource>();
    sound.SetPlayOnAwake(false);
    sound.SetClip(engine::AudioClip::Silent(name, kClipSeconds));
    return o;
}

} // namespace

SettingsRoomObjects BuildSettingsRoom(GameObject* parent) {
    GameObject* room = SceneKit::Room("SettingsSoba", parent, {0, 0, -2}, false);
    auto& settings = room->AddComponent<Settings>();
    auto& click = room->AddComponent<engine::AudioSource>();
    click.SetPlayOnAwake(false);
    room->AddComponent<SettingsSoundPlayer>().Anim_1 = engine::AudioClip::Silent("SettingsClick", kClipSeconds);

    // The buttons stand in a column down the room's canvas, 70 pixels apart and 60 tall, so
    // no two overlap.
    GameObject* canvas = SceneKit::Canvas("SettingsCanvas", 5, room);
    float y = 800.f;
    for (const char* name : kButtons) {
        SceneKit::Button(name, canvas, {0, y}, {400, 60})->onClick.AddListener(room, name);
        y -= 70.f;
    }
    ColliderButton("btnShare", room, -0.3f)->AddComponent<btnShare>();
    ColliderButton("btnMoreGames", room, 0.3f)->AddComponent<btnMoreGames>();

    // The room controller's share, like and rate buttons, each with its reward mark, and
    // the switches, in a second column.
    SettingsRoomObjects o{};
    o.room = room;
    o.settings = &settings;
    o.share = SceneKit::Button("share_Adroid", canvas, {350, 800}, {200, 120});
    o.zlatniciShare = SceneKit::Element("zlatniciShare", &o.share->gameObject(), {60, 40}, {60, 60});
    o.like = SceneKit::Button("Like", canvas, {350, 660}, {200, 120});
    o.zlatniciLike = SceneKit::Element("zlatniciLike", &o.like->gameObject(), {60, 40}, {60, 60});
    o.openRate = SceneKit::Button("OtvoriRate", canvas, {350, 520}, {200, 120});
    o.Mikrofon = &SceneKit::Element("Mikrofon", canvas, {350, 380}, {150, 150})->AddComponent<engine::Toggle>();
    o.Mikrofon->SetIsOnWithoutNotify(true);
    o.isSoundOn = &SceneKit::Element("isSoundOn", canvas, {350, 220}, {150, 150})->AddComponent<engine::Toggle>();
    o.isSoundOn->SetIsOnWithoutNotify(false);
    o.pushNotif = &SceneKit::Element("_PushNotif", canvas, {350, 60}, {150, 150})->AddComponent<engine::Toggle>();
    o.pushNotif->SetIsOnWithoutNotify(false);
    o.FloatNotifBar = SceneKit::Element("FloatNotifBar", canvas, {350, -120}, {300, 170});
    o.floatNotif = &SceneKit::Element("_FloatNotif", o.FloatNotifBar, {0, 0}, {150, 150})->AddComponent<engine::Toggle>();
    o.floatNotif->SetIsOnWithoutNotify(false);
    o.FloatNotifBar->SetActive(false);
    return o;
}
