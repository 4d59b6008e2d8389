/*
 * Carries the shower through press, drag and release. A press stops the glide home and starts
 * sound and spray, a drag moves it within the room's limits and sheds drops, and a release may pay
 * coins, then starts two delayed foam checks and the glide back. BrojacSapun passes the foam count
 * from the release and the first check to the second. Soap::KOlkoBalonceta is static and shared
 * with the soap: it decides the payout, and the payout and both checks reset it.
 */
#include "pet/ShowerController.h"

#include <algorithm>

#include "core/CoinManager.h"
#include "core/Managers.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/util/Random.h"
#include "pet/BathNames.h"
#include "pet/BathroomSpace.h"
#include "pet/PetView.h"
#include "pet/PlayerManager.h"
#include "pet/ReturnMotion.h"
#include "pet/Soap.h"
#include "pet/WCManager.h"
#include "rooms/RoomManager.h"

using engine::GameObject;
using engine::Vector3;

namespace {
bool QuitPanelShown() { return PetView::RoomShown(&RoomManager::QuitPanel); }
} // namespace

void ShowerController::Awake() { _showerSound = GetComponent<engine::AudioSource>(); }

void ShowerController::Drop(const Vector3& roomPoint) {
    if (!Unistivac) return;
    GameObject* drop = GameObject::Instantiate(*Unistivac);
    drop->SetActive(true);  // the template itself stays hidden
    drop->transform().SetPosition(BathroomSpace::ToWorld(roomPoint));
    drop->transform().SetRotation(engine::Quaternion::identity());
}

// Takes the shower's x and y in room coordinates but replaces the depth with a fixed one.
void ShowerController::Stvori() {
    const Vector3 at = BathroomSpace::ToRoom(transform().position());
    Drop({at.x, at.y, kStvoriDepth});
}

int ShowerController::FoamShown() {
    int n = 0;
    // Foam counts as shown only while its renderer is enabled: of five tagged balls with two
    // renderers off, three count.
    for (GameObject* ball : GameObject::FindGameObjectsWithTag(BathNames::kTagFoam))
        if (auto* mesh = ball->GetComponent<engine::MeshRenderer>(); mesh && mesh->enabled()) ++n;
    return n;
}

void ShowerController::OnMouseDown() {
    // A glide still running would go on writing the position against the drag.
    if (return_) StopCoroutine(return_);
    return_ = 0;
    // Keeps the last check of an earlier release from zeroing the soap count during this gesture.
    // ProveriJosJednom is not stopped and still makes its check.
    StopCoroutine(BathNames::kBrojac);
    const bool blocked = PetView::LevelUpShown() || QuitPanelShown();
    if (!blocked) {
        GameObject::SendMessageTo(BathNames::kRain, "Play");
        if (_showerSound) _showerSound->Play();
        if (emit) emit->emission.enabled = true;
    }
    if (const engine::Camera* cam = engine::Camera::main()) {
        // The screen depth is kept for the whole drag, and the offset holds the grabbed spot under
        // the finger: a shower at x = 3 grabbed at x = 2 stands at 6 once the pointer reaches 5.
        _screenPoint = cam->WorldToScreenPoint(transform().position());
        const Vector3 mouse = engine::Input::mousePosition();
        _offset = transform().position() - cam->ScreenToWorldPoint({mouse.x, mouse.y, _screenPoint.z});
    }
    const Vector3 at = BathroomSpace::ToRoom(transform().position());
    Drop({at.x, at.y, kPressDropDepth});
    if (PetView::PetAwake() && !blocked) PetView::PetPlays(BathNames::kKupaSe);
}

void ShowerController::OnMouseDrag() {
    // Set ahead of the returns below, so the flag is true even while a panel holds the shower
    // still.
    MrdaTus = true;
    if ((Managers::Room && Managers::Room->OpenPause) || QuitPanelShown()) return;
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const Vector3 mouse = engine::Input::mousePosition();
    // Converted to room coordinates before clamping, because the limits are given in them.
    Vector3 p = BathroomSpace::ToRoom(cam->ScreenToWorldPoint({mouse.x, mouse.y, _screenPoint.z}) + _offset);
    p.x = std::clamp(p.x, kMinX, kMaxX);
    p.y = std::clamp(p.y, kMinY, kMaxY);
    transform().SetPosition(BathroomSpace::ToWorld(p));
    // The draw is a whole number from 0 to 9, so about three drag calls in ten shed a drop. It
    // takes the shower's x, but a fixed height and depth.
    if (engine::Random::Range(0, 10) <= 2) Drop({p.x, kDropHeight, kDropDepth});
    if (Managers::Player && Managers::Player->wc && !Managers::Player->wc->numberTwo)
        Managers::Player->wc->IncWCValue(kStepRise);
}

void ShowerController::EndGesture() {
    if (_showerSound) _showerSound->Stop();
    if (emit) emit->emission.enabled = false;
    if (soap) soap->RestSphereList();
    MrdaTus = false;
}

void ShowerController::OnMouseUp() {
    GameObject::SendMessageTo(BathNames::kRain, "Stop");
    // Only the quit panel blocks a release; the level-up display, which also blocks a press, does
    // not.
    const bool blocked = QuitPanelShown();
    if (!blocked) {
        PetView::PetPlays(BathNames::kSapunjaSe);
        const WCManager* wc = Managers::Player ? Managers::Player->wc : nullptr;
        // Pays only above kPayingFoam, with the value at 100 or less and the pet awake.
        if (Soap::KOlkoBalonceta > kPayingFoam && wc && wc->value <= 100.f && PetView::PetAwake()) {
            if (Managers::Coin) Managers::Coin->AddCoins(kPayout);
            int n = 1;
            for (engine::Animator* popUp : {Novcici, Novcici1, Novcici2}) {
                if (popUp) popUp->SetInteger(BathNames::kMoze, n);
                // Counts on past a missing pop-up, so the others still get their own numbers, 1 to
                // 3.
                ++n;
            }
            // One payout per soaping: the bath goes on, a new soaping pays again.
            Soap::KOlkoBalonceta = 1;
        }
    }
    // Runs for a blocked release too, so the sound and the spray do not outlast the press.
    EndGesture();
    if (!blocked) {
        // Stored before the checks start, so Brojac has a count to read even if ProveriJosJednom
        // has not refreshed it yet.
        BrojacSapun = FoamShown();
        StartCoroutine(BathNames::kProveriJosJednom);
        StartCoroutine(BathNames::kBrojac);
    }
    // The handle is kept so that the next press can stop the glide.
    return_ = StartCoroutine(MoveFromTo(transform(), transform().localPosition(), kRestPosition, retrunSpeed, 0.f,
                                        kReturnStepFactor, true));
    GameObject::SendMessageTo(BathNames::kRain, "Stop");
}

engine::Routine ShowerController::ProveriJosJednom() {
    co_await engine::Seconds(kCheckSeconds);
    // Refreshed even when the pet is asleep, although nothing else happens then.
    BrojacSapun = FoamShown();
    if (!PetView::PetAwake()) co_return;
    if (BrojacSapun == 0) {
        PetView::PetPlays(BathNames::kKupanjac);
        Soap::KOlkoBalonceta = 0;
    } else {
        // Foam is left, so the count drops to 1 whatever it was, and a further payout needs new
        // soaping.
        Soap::KOlkoBalonceta = 1;
        PetView::PetPlays(BathNames::kWcIdle);
    }
}

engine::Routine ShowerController::Brojac() {
    co_await engine::Seconds(kLastCheckSeconds);
    // Uses the stored count and does not look at the foam again.
    if (BrojacSapun > 0 || !PetView::PetAwake()) co_return;
    const engine::Animator* anim = Managers::Player ? Managers::Player->anim : nullptr;
    // In either of these two states the soap count is left as it is; a missing animator does not
    // hold back the reset.
    if (anim && (anim->IsInState(BathNames::kWcUlazi) || anim->IsInState(BathNames::kWcIzlazi))) co_return;
    Soap::KOlkoBalonceta = 0;
}

const engine::MethodTable& ShowerController::Methods() const {
    // The routines are registered under the same constants that StartCoroutine and StopCoroutine
    // use, so the names cannot drift apart.
    static const engine::MethodTable table = engine::MethodTable::Of<ShowerController>(Behaviour::Methods())
                                                 .Add("Stvori", &ShowerController::Stvori)
                                                 .AddRoutine(BathNames::kProveriJosJednom, &ShowerController::ProveriJosJednom)
                                                 .AddRoutine(BathNames::kBrojac, &ShowerController::Brojac);
    return table;
}
