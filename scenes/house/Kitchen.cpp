#include "scenes/house/Kitchen.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/MeshRenderer.h"
#include "scenes/SceneKit.h"

using engine::GameObject;

namespace {
// A plate's anchor, and the food object standing on it.
GameObject* Anchor(const char* name, GameObject* room, float x) {
    GameObject* o = GameObject::Create(name, room);
    o->transform().SetLocalPosition({x, -0.4f, -1.5f});
    return o;
}
GameObject* Plate(const char* name, GameObject* room, GameObject* anchor) {
    GameObject* o = GameObject::Create(name, room);
    o->transform().SetPosition(anchor->transform().position());
    o->AddComponent<engine::MeshRenderer>().SetEnabled(false);
    return o;
}
} // namespace

// Each room's set stands 20 units right of the one before.
KitchenObjects BuildKitchen(GameObject* parent) {
    GameObject* room = SceneKit::Room("Kitchen", parent, {20, 0, 0}, false);
    KitchenObjects o{};
    o.room = room;
    o.PozicijalevoKujna = Anchor("PozicijalevoKujna", room, -1.2f);
    o.PozicijadesnoKujna = Anchor("PozicijadesnoKujna", room, 1.2f);
    o.PozicijacentarKujna = Anchor("PozicijacentarKujna", room, 0.f);
    o.Hrana1 = Plate("Hrana1", room, o.PozicijalevoKujna);
    o.Hrana2 = Plate("Hrana2", room, o.PozicijadesnoKujna);
    o.Hrana3 = Plate("Hrana3", room, o.PozicijacentarKujna);
    o.FriziderIkonicaKujna = GameObject::Create("FriziderIkonicaKujna", room);
    o.ReklamaIkonicaKujna = GameObject::Create("ReklamaIkonicaKujna", room);
    o.GoToMixerIconica = GameObject::Create("GoToMixerIconica", room);
    o.GoToMixerIconica->SetActive(false);
    return o;
}
