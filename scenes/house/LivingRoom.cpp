#include "scenes/house/LivingRoom.h"

#include "engine/core/GameObject.h"

using engine::GameObject;

namespace {
GameObject* Hidden(GameObject* o) {
    o->SetActive(false);
    return o;
}
} // namespace

LivingRoomObjects BuildLivingRoom(GameObject* parent) {
    GameObject* room = GameObject::Create("LivingRoom", parent);
    GameObject* icons = GameObject::Create("DnevnaIkonice", room);
    auto icon = [icons](const char* name) { return GameObject::Create(name, icons); };
    LivingRoomObjects o{};
    o.room = room;
    o.dnevnaIkonice = icons;
    o.MiniGameIconica = icon("MiniGameIconica");
    o.GarderobaIkonica = icon("GarderobaIkonica");
    o.ReklamaIkonicaDnevna = icon("ReklamaIkonicaDnevna");
    o.SettingsIkonicaDnevna = icon("SettingsIkonicaDnevna");
    o.BojankaIconica = icon("BojankaIconica");
    o.PresvlacenjeIkonica = icon("PresvlacenjeIkonica");
    o.SenkaLeva = GameObject::Create("SenkaLeva", room);
    o.SenkaDesna = GameObject::Create("SenkaDesna", room);
    o.Play1 = GameObject::Create("Play1", room);
    o.Zbun = Hidden(GameObject::Create("Zbun", room));
    o.WatchVideoLiving = Hidden(GameObject::Create("WatchVideoLiving", room));
    o.SleepPotion = Hidden(GameObject::Create("SleepPotion", room));
    o.KolajderZvuk = GameObject::Create("KolajderZvuk", room);
    return o;
}
