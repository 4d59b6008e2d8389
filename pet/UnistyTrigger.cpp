/*
 * Rinses foam off the pet. Each ball polls the tap for itself in Update, so one press reaches them
 * all without a controller between them; a ball that qualifies sets deca, and Shrink then runs on
 * each frame until the ball is hidden and reset. Alongside, the UnistyKollajder routine ends the
 * bath for the whole room by clearing the shared counter.
 */
#include "pet/UnistyTrigger.h"

#include "core/Managers.h"
#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/Time.h"
#include "engine/util/Random.h"
#include "pet/BathNames.h"
#include "pet/PetView.h"
#include "pet/Soap.h"
#include "rooms/RoomManager.h"

void UnistyTrigger::OnEnable() { decaySpeed = engine::Random::Range(kMinDecay, kMaxDecay); }

void UnistyTrigger::Update() {
    TapRinse();
    if (deca) Shrink();
}

void UnistyTrigger::TapRinse() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    // The foam sits where the held soap goes, behind the pet as the camera sees it: the ray
    // reaches it through the pet.
    bool onFoam = false;
    for (const auto& hit : engine::Physics::RaycastAll(cam->ScreenPointToRay(engine::Input::mousePosition()),
                                                       engine::Physics::kInfinity, engine::Physics::kDefaultRaycastLayers))
        onFoam = onFoam || (hit.collider && hit.collider->gameObject().CompareTag(BathNames::kTagFoam));
    if (!onFoam) return;
    auto* mesh = GetComponent<engine::MeshRenderer>();
    auto* sphere = GetComponent<engine::SphereCollider>();
    if (Soap::SapunicaRuka || !PetView::RoomShown(&RoomManager::WC) || !mesh || !mesh->enabled() || !sphere ||
        !sphere->enabled() || PetView::RoomShown(&RoomManager::InterStitial))
        return;
    // Off while Shrink sets the scale, since a running animator could write the scale as well;
    // reset switches it on again.
    if (auto* anim = GetComponent<engine::Animator>()) anim->SetEnabled(false);
    deca = true;
    PetView::PetPlays(BathNames::kKupanjacTap);
    // Started by name, so Methods must register the routine under the same constant. Each ball
    // that qualifies starts its own, and they all lead to the same end state.
    StartCoroutine(BathNames::kUnistyKollajder);
}

void UnistyTrigger::Shrink() {
    const engine::Vector3 s =
        engine::Vector3::MoveTowards(transform().localScale(), engine::Vector3::zero(), decaySpeed * engine::Time::deltaTime());
    transform().SetLocalScale(s);
    // Only x is compared: 0.06 goes on shrinking, 0.04 is gone.
    if (s.x >= kGoneScale) return;
    deca = false;
    // Hidden before reset plays the normal animation, so the ball is not seen during it.
    if (auto* mesh = GetComponent<engine::MeshRenderer>()) mesh->SetEnabled(false);
    reset();
}

void UnistyTrigger::reset() {
    if (auto* anim = GetComponent<engine::Animator>()) {
        anim->SetEnabled(true);
        anim->Play(BathNames::kNormal);
    }
}

engine::Routine UnistyTrigger::UnistyKollajder() {
    co_await engine::Seconds(kDelay);
    if (Managers::Room)
        for (engine::SphereCollider* c : Managers::Room->SapunLista)
            if (c) c->SetEnabled(false);
    // Soap counts from 0 again, and the Foam guard in TouchGuards stops holding.
    Soap::KOlkoBalonceta = 0;
}

const engine::MethodTable& UnistyTrigger::Methods() const {
    static const engine::MethodTable table = FoamMethods(Behaviour::Methods())
                                                 .Add("reset", &UnistyTrigger::reset)
                                                 .AddRoutine(BathNames::kUnistyKollajder, &UnistyTrigger::UnistyKollajder);
    return table;
}
