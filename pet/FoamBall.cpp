/*
 * Handles what touches a foam ball. A drop is used up, may raise the toilet meter and starts the
 * shrink and the delayed hiding, while the soap raises a counter shared by all balls. Both
 * routines are started by name, so a derived class needs FoamMethods in its table.
 */
#include "pet/FoamBall.h"

#include "core/Managers.h"
#include "engine/anim/Animator.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "pet/BathNames.h"
#include "pet/PlayerManager.h"
#include "pet/Soap.h"
#include "pet/WCManager.h"

void FoamBall::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& o = other.gameObject();
    if (o.CompareTag(BathNames::kTagDrop)) {
        engine::GameObject::Destroy(&o);
        if (Managers::Player && Managers::Player->wc && !Managers::Player->wc->numberTwo)
            Managers::Player->wc->IncWCValue(kDropRise);
        if (auto* anim = GetComponent<engine::Animator>()) anim->Play(BathNames::kShrink);
        StartCoroutine(BathNames::kDestroy);
    } else if (o.CompareTag(BathNames::kTagSoap)) {
        // Contacts at 0 and 0.1 s both count; one at 0.3 s does not, because Brojac has set the
        // flag by then.
        if (!OnObject) ++Soap::KOlkoBalonceta;
        StartCoroutine(BathNames::kBrojac);
    }
}

engine::Routine FoamBall::Destroy() {
    co_await engine::Seconds(kDelay);
    // Only the renderer goes off; the ball object stays, and FoamMirror reads this state.
    if (auto* mesh = GetComponent<engine::MeshRenderer>()) mesh->SetEnabled(false);
}

engine::Routine FoamBall::Brojac() {
    co_await engine::Seconds(kDelay);
    OnObject = true;
}

engine::MethodTable FoamBall::FoamMethods(const engine::MethodTable& base) {
    return engine::MethodTable::Of<FoamBall>(base)
        .AddRoutine(BathNames::kDestroy, &FoamBall::Destroy)
        .AddRoutine(BathNames::kBrojac, &FoamBall::Brojac);
}
