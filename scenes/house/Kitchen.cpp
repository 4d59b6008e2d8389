/*
 * Builds the kitchen in two passes: the first makes the hidden room with anchors, empty plates and
 * icons, the second turns those plates into draggable foods and ties them to an inventory. The
 * second pass reads the objects from the struct the first returns, so it must run after it.
 * Buttons call the inventory's object by method name.
 */
#include "scenes/house/Kitchen.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "kitchen/ClickOnFridge.h"
#include "kitchen/DragFood.h"
#include "kitchen/EatFood.h"
#include "kitchen/IkonicaToggle.h"
#include "kitchen/InventoryManager.h"
#include "scenes/SceneKit.h"

using engine::GameObject;

namespace {
// The plates stand as deep as the pet's mouth in the kitchen (its feet at z 1, the mouth a
// quarter unit before them), so a food let go over the mouth on the screen is at the mouth.
constexpr float kPlateDepth = 0.76f;
// At that scale the box measures 0.15 * 2.1 = 0.315 units a side.
constexpr float kPlateFoodSize = 0.15f;  // the food's box, before the plate's scale of 2.1

// A plate's anchor, and the food object standing on it.
GameObject* Anchor(const char* name, GameObject* room, float x) {
    GameObject* o = GameObject::Create(name, room);
    o->transform().SetLocalPosition({x, -0.4f, kPlateDepth});
    return o;
}
GameObject* Plate(const char* name, GameObject* room, GameObject* anchor) {
    GameObject* o = GameObject::Create(name, room);
    // Copies the anchor's world position, so the anchor must already stand in its place. With the
    // room at x 20 and no parent offset, the left plate lands at 20 - 1.2 = 18.8.
    o->transform().SetPosition(anchor->transform().position());
    // The renderer is added but switched off, not left out: BuildPlates fetches it without a null
    // check to set its material.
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

void BuildPlates(const KitchenObjects& kitchen, InventoryManager& inventory, GameObject* mouth) {
    GameObject* managers = &inventory.gameObject();
    GameObject* canvas = SceneKit::Canvas("KitchenCanvas", 3, kitchen.room);
    // These three arrays run in step in the order left, right, centre, as BuildKitchen placed the
    // plates. Index 2 is Hrana3 in the centre, with "TreciText" at x 0.
    GameObject* foods[] = {kitchen.Hrana1, kitchen.Hrana2, kitchen.Hrana3};
    const char* texts[] = {"PrviText", "DrugiText", "TreciText"};
    const float textX[] = {-300, 300, 0};
    for (int i = 0; i < 3; ++i) {
        GameObject* food = foods[i];
        food->SetTag(EatFood::kFoodTag);
        food->transform().SetLocalScale({DragFood::kPlateScale, DragFood::kPlateScale, DragFood::kPlateScale});
        // Each plate gets a material of its own, so changing one plate's look leaves the other two
        // alone.
        food->GetComponent<engine::MeshRenderer>()->SetMaterial(std::make_shared<engine::Material>(food->name()));
        food->AddComponent<engine::BoxCollider>().SetSize({kPlateFoodSize, kPlateFoodSize, kPlateFoodSize});
        food->AddComponent<DragFood>();
        engine::Text* count = SceneKit::Label(texts[i], canvas, {textX[i], -500}, "0");
        inventory.foodContainers.push_back({food, count, {}});
    }
    inventory.PrvaSlika = kitchen.Hrana1;
    inventory.DrugaSlika = kitchen.Hrana2;
    inventory.TrecaSlika = kitchen.Hrana3;
    // The loop appends, so indices 0 to 2 are these plates only if foodContainers was empty on
    // entry.
    inventory.PrviText = inventory.foodContainers[0].count;
    inventory.DrugiText = inventory.foodContainers[1].count;
    inventory.TreciText = inventory.foodContainers[2].count;

    engine::Button* plus = SceneKit::Button("TanjiriPlus", canvas, {0, -300}, {160, 160});
    plus->onClick.AddListener(managers, "goToSupermarket");
    inventory.TanjiriPlus = &plus->gameObject();
    SceneKit::Button("MoveFoodLeft", canvas, {-470, -500}, {140, 140})->onClick.AddListener(managers, "MoveFoodLeft");
    SceneKit::Button("MoveFoodRight", canvas, {470, -500}, {140, 140})->onClick.AddListener(managers, "MoveFoodRight");

    GameObject* fridge = GameObject::Create("Frizider", kitchen.room);
    fridge->transform().SetLocalPosition({-1.9f, 0.2f, 2});
    fridge->AddComponent<engine::BoxCollider>().SetSize({1, 2.4f, 0.8f});
    fridge->AddComponent<ClickOnFridge>();
    auto& icon = kitchen.FriziderIkonicaKujna->AddComponent<IkonicaToggle>();
    icon.FriziderToggle = &kitchen.FriziderIkonicaKujna->AddComponent<engine::Animator>(
        engine::AnimatorController::Load("FriziderIkonica"));

    // The mouth takes what is let go over it while a food is held.
    if (auto* box = mouth->GetComponent<engine::BoxCollider>()) box->SetIsTrigger(true);
    // EatFood goes on even when the mouth has no box, but without one nothing here gives it a
    // trigger. The mouth itself must not be null.
    mouth->AddComponent<EatFood>();
}
