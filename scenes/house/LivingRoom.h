#pragma once

namespace engine {
class GameObject;
}

// The living room: the house's first room, where the camera starts. Its icons stand in
// "DnevnaIkonice" (the level-up hides them): the mini-games, wardrobe, advert, settings,
// colouring-book and dressing-room icons. Beside them the shadows, the play object, the
// tutorial's bush (hidden), the watch-a-video object (hidden), the sleep potion (hidden) and
// the sound collider.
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
};
LivingRoomObjects BuildLivingRoom(engine::GameObject* parent = nullptr);
