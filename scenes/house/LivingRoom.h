#pragma once

namespace engine {
class GameObject;
}
class DoorTap;

// The living room: the house's first room, where the camera starts. Its icons stand in
// "DnevnaIkonice" (the level-up hides them): the mini-games, wardrobe, advert, settings,
// colouring-book and dressing-room icons. Beside them the shadows, the play object, the
// tutorial's bush (hidden), the watch-a-video object (hidden), the sleep potion (hidden) and
// the sound collider. The room pans: its pan object "LivingPan" carries `cam_scroll2`, whose
// taps find the hotspots "Kujna" (the kitchen), "WcOde" (the toilet room) and the rewards'
// gift box "living-gift" (which opens on "Otvori"); the doors "VrataSpavaca" and "VrataWC" carry the
// tap triggers into the bedroom and the toilet room, and the pet's thought clouds
// "oblakhrana", "oblakspava" and "oblakwc" lead to the kitchen, bedroom and toilet room. The
// hotspots, doors and clouds stand between the camera and the room's back wall, clear of
// the pet's colliders.
struct LivingRoomObjects {
    engine::GameObject* room;
    engine::GameObject* dnevnaIkonice;
    engine::GameObject* MiniGameIconica;
    engine::GameObject* GarderobaIkonica;
    engine::GameObject* ReklamaIkonicaDnevna;
    engine::GameObject* SettingsIkonicaDnevna;
    engine::GameObject* BojankaIconica;
    engine::GameObject* PresvlacenjeIkonica;
    engine::GameObject* SenkaLeva;
    engine::GameObject* SenkaDesna;
    engine::GameObject* Play1;
    engine::GameObject* Zbun;
    engine::GameObject* WatchVideoLiving;
    engine::GameObject* SleepPotion;
    engine::GameObject* KolajderZvuk;
    engine::GameObject* pan;
    // The door triggers; the scene gives them the camera the pan moves.
    DoorTap* bedroomDoor;
    DoorTap* toiletDoor;
};
LivingRoomObjects BuildLivingRoom(engine::GameObject* parent = nullptr);
