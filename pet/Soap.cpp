/*
 * Turns a drag of the soap into foam on the pet. A press switches on the foam balls' colliders,
 * the drag moves the soap, and trigger contacts on the way reveal balls and raise the counter; the
 * release switches off the colliders of balls still hidden and sends the soap home. The held flag
 * and the counter are static, so UnistyTrigger can read the one and clear the other without a
 * pointer to the soap.
 */
#include "pet/Soap.h"

#include "core/Managers.h"
#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "pet/BathNames.h"
#include "pet/PetView.h"
#include "pet/ShowerController.h"
#include "rooms/RoomManager.h"

using engine::GameObject;

void Soap::OnMouseDown() {
    // Runs ahead of the shop check, so a press under the shop panel halts the glide too; OnMouseUp
    // has no such check and starts it again.
    StopReturn();
    if (PetView::RoomShown(&RoomManager::ShopPanel)) return;
    SapunicaRuka = true;
    if (ZvukKolajder) ZvukKolajder->SetActive(true);
    if (Balonciki) Balonciki->SetActive(false);
    for (GameObject* ball : GameObject::FindGameObjectsWithTag(BathNames::kTagFoam))
        if (auto* sphere = ball->GetComponent<engine::SphereCollider>()) sphere->SetEnabled(true);
    const bool quitPanel = PetView::RoomShown(&RoomManager::QuitPanel);
    if (!PetView::ToiletVisit() && PetView::PetAwake() && !PetView::LevelUpShown() && !quitPanel) PlaySound();
    if (!quitPanel) SetSortingOrder(kHeldOrder);
    if (soapCollider) soapCollider->SetActive(true);
    ShowPetColliders(false);
}

void Soap::OnMouseDrag() {
    // Set ahead of the checks: a drag frame that may not move the soap still counts as holding it.
    SapunicaRuka = true;
    if (PetView::ToiletVisit() || PetView::LevelUpShown() || PetView::RoomShown(&RoomManager::ShopPanel) ||
        (Managers::Room && Managers::Room->OpenPause) || !PetView::PetAwake())
        return;
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::Vector3 mouse = engine::Input::mousePosition();
    transform().SetPosition(cam->ScreenToWorldPoint({mouse.x, mouse.y, kHoldDistance}));
}

void Soap::OnTriggerEnter(engine::Collider& other) {
    GameObject& o = other.gameObject();
    if (o.CompareTag(BathNames::kTagSoapSound)) {
        if (!SoundPlaying()) PlaySound();
        return;
    }
    if (!o.CompareTag(BathNames::kTagFoam)) return;
    engine::Log::Info(BathNames::kLogFoamTouched);
    // The soap can also meet foam while it glides home; OnMouseUp has cleared the flag by then, so
    // such a contact is logged but not counted.
    if (!SapunicaRuka) return;
    const bool levelUp = PetView::LevelUpShown();
    if (!ShowerController::MrdaTus && !levelUp) PetView::PetPlays(BathNames::kSapunjaSe);
    if (levelUp) return;
    // Counts contacts, not balls: one ball entered, left and entered again adds 2.
    ++KOlkoBalonceta;
    if (Managers::Room && Managers::Room->Shower) Managers::Room->Shower->SetActive(true);
    if (auto* mesh = o.GetComponent<engine::MeshRenderer>()) mesh->SetEnabled(true);
    if (auto* anim = o.GetComponent<engine::Animator>()) anim->Play(BathNames::kGrow);
}

void Soap::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().CompareTag(BathNames::kTagSoapSound)) StopSound();
}

void Soap::OnMouseUp() {
    SapunicaRuka = false;
    if (ZvukKolajder) ZvukKolajder->SetActive(false);
    StopSound();
    StartReturn(kReturnStart);
    ShowPetColliders(true);
    SetSortingOrder(kReleasedOrder);
    if (Balonciki) Balonciki->SetActive(true);
    for (GameObject* ball : GameObject::FindGameObjectsWithTag(BathNames::kTagFoam)) {
        auto* mesh = ball->GetComponent<engine::MeshRenderer>();
        auto* sphere = ball->GetComponent<engine::SphereCollider>();
        // A ball still hidden loses its collider again; a shown one keeps it, because
        // UnistyTrigger::TapRinse needs both renderer and collider on.
        if (mesh && sphere && !mesh->enabled()) sphere->SetEnabled(false);
    }
}

const engine::MethodTable& Soap::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<Soap>(Behaviour::Methods()).Add("RestSphereList", &Soap::RestSphereList);
    return table;
}
