/*
 * Drags the soap and leaves foam balls beside it while the pointer is over the pet. The press
 * stores the soap's screen depth, which the later drag frames need to place it, and a drag frame
 * that moves the soap then tries to make one ball through MakeFoam. The balls made are listed in
 * the base class's _sopeSpheres, and the length of that list is what limits them.
 */
#include "pet/Soap1.h"

#include "core/Managers.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/util/Random.h"
#include "pet/BathNames.h"
#include "pet/PetView.h"
#include "rooms/RoomManager.h"

using engine::Vector3;

void Soap1::OnMouseDown() {
    StopReturn();
    if (!PetView::ToiletVisit() && PetView::PetAwake()) PlaySound();
    if (const engine::Camera* cam = engine::Camera::main()) _screenPoint = cam->WorldToScreenPoint(transform().position());
    SetSortingOrder(kHeldOrder);
    if (soapCollider) soapCollider->SetActive(true);
    ShowPetColliders(false);
}

void Soap1::OnMouseDrag() {
    if (PetView::ToiletVisit() || (Managers::Room && Managers::Room->OpenPause) || !PetView::PetAwake()) return;
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const Vector3 mouse = engine::Input::mousePosition();
    transform().SetPosition(cam->ScreenToWorldPoint({mouse.x, mouse.y, _screenPoint.z}));
    MakeFoam();
}

void Soap1::MakeFoam() {
    // The limit counts list entries, not balls in the scene: RestSphereList empties the list
    // without destroying a ball, and ten more can then be made.
    if (static_cast<int>(_sopeSpheres.size()) >= kMaxBalls) return;
    // Used unchecked below, because OnMouseDrag, the caller, has already returned if there is no
    // main camera.
    const engine::Camera* cam = engine::Camera::main();
    const auto hit = engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition()), engine::Physics::kInfinity,
                                              engine::Physics::kDefaultRaycastLayers);
    if (!hit || !hit->gameObject || hit->gameObject->name() != BathNames::kSoapTarget) return;
    // Played before the draw, so the pet reacts also on frames that make no ball.
    PetView::PetPlays(BathNames::kSapunjaSe);
    // Draws of 0 to 3 make nothing; 4 to 9 make a ball.
    if (engine::Random::Range(0, 10) <= 3 || !soapSphere) return;
    engine::GameObject* ball = engine::GameObject::Instantiate(*soapSphere, EmptySapun);
    ball->SetActive(true);  // the template itself stays hidden
    Vector3 at = transform().position();
    at.z -= kBallLift;
    ball->transform().SetPosition(at);
    ball->transform().SetRotation(transform().rotation());
    ball->transform().SetLocalScale({kBallScale, kBallScale, kBallScale});
    _sopeSpheres.push_back(ball);
}

void Soap1::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag(BathNames::kTagNePropadaj)) engine::Log::Info(BathNames::kLogNePropadaj);
}

void Soap1::OnMouseUp() {
    StopSound();
    StartReturn(kReturnStart);
    ShowPetColliders(true);
    if (soapCollider) soapCollider->SetActive(false);
    SetSortingOrder(kReleasedOrder);
}

const engine::MethodTable& Soap1::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<Soap1>(Behaviour::Methods()).Add("RestSphereList", &Soap1::RestSphereList);
    return table;
}
