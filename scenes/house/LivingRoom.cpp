#include "scenes/house/LivingRoom.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "rooms/camera/cam_scroll2.h"
#include "rooms/taps/gotobedroom.h"
#include "rooms/taps/gotowc.h"
#include "rooms/taps/oblakhrana.h"
#include "rooms/taps/oblakspava.h"
#include "rooms/taps/oblakwc.h"

using engine::GameObject;

namespace {
GameObject* Hidden(GameObject* o) {
    o->SetActive(false);
    return o;
}

// A box the pointer finds, at `at` in the room's space with that size.
GameObject* Box(const char* name, GameObject* room, engine::Vector3 at, engine::Vector3 size) {
    GameObject* o = GameObject::Create(name, room);
    o->transform().SetLocalPosition(at);
    o->AddComponent<engine::BoxCollider>().SetSize(size);
    return o;
}

// A thought cloud above the pet.
template <class Cloud>
void ThoughtCloud(const char* name, GameObject* room, engine::Vector3 at) {
    GameObject* o = GameObject::Create(name, room);
    o->transform().SetLocalPosition(at);
    o->AddComponent<engine::SphereCollider>().SetRadius(0.12f);
    o->AddComponent<Cloud>();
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

    // The pan and what its taps and the doors find (the gift box "living-gift" is the
    // rewards'); the camera looks at the room from 10 units before it, so these stand a unit
    // behind the pet, above its head.
    o.pan = GameObject::Create("LivingPan", room);
    o.pan->AddComponent<cam_scroll2>();
    Box(cam_scroll2::kKitchenHotspot, room, {-0.7f, 2.2f, 1}, {0.3f, 0.6f, 0.1f});
    Box(cam_scroll2::kToiletHotspot, room, {0.7f, 2.2f, 1}, {0.3f, 0.6f, 0.1f});
    o.bedroomDoor = &Box("VrataSpavaca", room, {0.7f, 1.4f, 1}, {0.3f, 0.8f, 0.1f})->AddComponent<gotobedroom>();
    o.toiletDoor = &Box("VrataWC", room, {-0.7f, 1.4f, 1}, {0.3f, 0.8f, 0.1f})->AddComponent<gotowc>();
    ThoughtCloud<oblakhrana>("oblakhrana", room, {-0.45f, 1.5f, 0.5f});
    ThoughtCloud<oblakspava>("oblakspava", room, {0, 1.75f, 0.5f});
    ThoughtCloud<oblakwc>("oblakwc", room, {0.45f, 1.5f, 0.5f});
    return o;
}
