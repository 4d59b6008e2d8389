/*
 * Carries a plate's food from press to release and settles what follows. OnMouseDown records the
 * plate and the grab offset, OnMouseDrag moves the food through Follow, and OnMouseUp raises
 * KliknutMis and starts Cekaj, which waits for the mouth before gliding the food back or refilling
 * the plate. EatFood works through the same static flags: on taking a catalogue food it clears
 * KliknutMis and raises Smanjuj, which makes Update shrink the food. These flags are one set
 * shared by all plates, not kept per plate.
 */
#include "kitchen/DragFood.h"

#include "base/PrefKeys.h"
#include "core/LevelManager.h"
#include "core/Managers.h"
#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "kitchen/FoodPicture.h"
#include "kitchen/InventoryManager.h"
#include "pet/ArrangementManager.h"
#include "pet/EatManager.h"
#include "pet/PetVocabulary.h"
#include "pet/PlayerManager.h"
#include "rooms/RoomManager.h"

using engine::GameObject;
using engine::Vector3;

namespace {
constexpr const char* kLogMouthClosed = "ZovesLiKORUTINU";
constexpr float kFull = 95.f;
constexpr float kDeepestDrag = 2.3f;
constexpr float kLowestPlace = -9.f;
constexpr float kShrinkPerSecond = 2.f;
constexpr float kShrunk = 0.02f;
constexpr double kCloseMouthAfter = 0.02;

bool Shown(const GameObject* o) { return o && o->activeInHierarchy(); }

PlayerManager* Player() { return Managers::Player; }

bool PetAwake() { return Player() && Player()->isAwake; }

// A missing meter counts as 0 here, so dragging shows no refusal; the mouth in EatFood counts a
// missing meter as 100 and takes no ordinary food.
float Fullness() { return Player() && Player()->eat ? Player()->eat->value : 0.f; }

void HoldFall(bool hold) {
    if (Player() && Player()->eat) Player()->eat->daljede = hold;
}

void Mouth(bool on) {
    if (Player() && Player()->eatCollider) Player()->eatCollider->SetActive(on);
}

void PetPlays(const char* state) {
    if (Player() && Player()->anim) Player()->anim->Play(state);
}

bool PetIn(const char* state) { return Player() && Player()->anim && Player()->anim->IsInState(state); }

// A panel or mode that keeps an empty plate from opening the supermarket.
bool SupermarketBlocked() {
    const RoomManager* room = Managers::Room;
    // A missing room counts as blocked, which is what lets OnMouseDown use Managers::Room without
    // a test of its own.
    if (!room) return true;
    const bool arranging = Managers::Arrangement && Managers::Arrangement->isActiveArrangment;
    const bool levelUp = Managers::Level && Shown(Managers::Level->levelUpCanvas);
    return Shown(room->LoadingRunnerPanel) || Shown(room->ShopPanel) || Shown(room->rateMenu) || room->OpenPause ||
           arranging || levelUp || Shown(room->InterStitial);
}

// Screen position of the pointer, with z replaced by the depth at which the camera is to place the
// world point.
Vector3 Pointer(float depth) {
    const Vector3 mouse = engine::Input::mousePosition();
    return {mouse.x, mouse.y, depth};
}
} // namespace

// The resting place is read here, before a drag can move the food; Cekaj brings the food back to
// it.
void DragFood::Awake() {
    _startPosition = transform().position();
    Smanjuj = false;
}

void DragFood::Start() {
    _anim = Player() ? Player()->anim : nullptr;
    vucemHranu = false;
}

bool DragFood::Shows() const { return FoodPicture::Shows(&gameObject()); }

void DragFood::OnMouseDown() {
    // A mouth closing still pending from the last release would otherwise put the pet back to idle
    // over the mouth opened below.
    StopCoroutine(kZatvarajUsta);
    HranaKoja = gameObject().name();
    // Update scales the object found under this name, with this object as the fallback when none
    // is found.
    tmp = GameObject::Find(HranaKoja);
    if (!tmp) tmp = &gameObject();
    KliknutMis = false;
    _eatFoodID = Managers::Inventory ? Managers::Inventory->FoodOn(&gameObject()) : std::string();
    HoldFall(true);
    if (Shows() && PetAwake()) PetPlays(DragFood::kMouthOpen);
    Mouth(true);
    if (!Shows() && !SupermarketBlocked()) {
        // A missing first launch key means the tutorial is still running, as in EatFood.
        if (engine::PlayerPrefs::HasKey(PrefKeys::kFirstLaunch)) {
            Managers::Room->goToSupermarket();
        } else {
            vucemHranu = false;
            Managers::Room->goToSupermarketTutorijal();
        }
    }
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    _screenPoint = camera->WorldToScreenPoint(transform().position());
    // Keeps the food from jumping to the pointer. Food at x 3.0 grabbed at 2.6 gives an offset of
    // 0.4, so a pointer at 5.0 puts the food at 5.4.
    _offset = transform().position() - camera->ScreenToWorldPoint(Pointer(_screenPoint.z));
}

void DragFood::OnMouseDrag() {
    HoldFall(true);
    vucemHranu = true;
    const RoomManager* room = Managers::Room;
    if (room && Shown(room->InterStitial)) return;
    GledajHranu = Shows();
    if (Fullness() >= kFull && PetAwake() && Shows()) {
        StopCoroutine(kZatvarajUsta);
        PetPlays(DragFood::kRefuses);
        // Remembered so that Cekaj can return the pet to idle, since ZatvarajUsta does not act on
        // the refusing state.
        mrda = true;
    } else if (!PetIn(DragFood::kStartsEating)) {
        StopCoroutine(kZatvarajUsta);
    }
    if (room && room->OpenPause) return;
    Follow();
}

// Moves the food under the pointer while pushing it deeper by the frame time until the depth
// passes kDeepestDrag: from 2.0 with frames of 0.02 s, about fifteen calls. The height is tested
// at the old depth and the position is set at the new one. At or below kLowestPlace the food stays
// where it was, though the depth still grows.
void DragFood::Follow() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const Vector3 target = camera->ScreenToWorldPoint(Pointer(_screenPoint.z)) + _offset;
    if (_screenPoint.z <= kDeepestDrag) _screenPoint.z += engine::Time::deltaTime();
    if (target.y > kLowestPlace) transform().SetPosition(camera->ScreenToWorldPoint(Pointer(_screenPoint.z)) + _offset);
}

void DragFood::Update() {
    if (!tmp || !vucemHranu) return;
    if (!Smanjuj) {
        tmp->transform().SetLocalScale({kPlateScale, kPlateScale, kPlateScale});
        return;
    }
    // Scale falls by 2 a second, so 0.02 s takes 0.04 off the plate's 2.1. HranaMars normally
    // clears Smanjuj long before kShrunk is reached.
    const float shrink = kShrinkPerSecond * engine::Time::deltaTime();
    tmp->transform().SetLocalScale(tmp->transform().localScale() - Vector3{shrink, shrink, shrink});
    if (tmp->transform().localScale().x < kShrunk) Smanjuj = false;
}

void DragFood::OnMouseUp() {
    GledajHranu = false;
    // Lets the mouth take the food. Cekaj does not lower this flag; the chance ends when it
    // switches the mouth's collider off.
    KliknutMis = true;
    StartCoroutine(kCekaj);
}

engine::Routine DragFood::Cekaj() {
    HoldFall(false);
    co_await engine::Seconds(kReleaseWait);
    // Cleared before the scale and place are restored, so Update no longer writes the scale of
    // tmp.
    vucemHranu = false;
    Smanjuj = false;
    // EatFood hides what was eaten, so a food that still shows was not taken and glides home. A
    // hidden one is put back at once at full size, before the inventory is asked to fill the
    // plates again.
    if (Shows()) {
        _retrunToStart =
            StartCoroutine(MoveFromTo(&gameObject(), transform().position(), _startPosition, retrunSpeed * kGlideFactor));
    } else {
        transform().SetPosition(_startPosition);
        transform().SetLocalScale({kPlateScale, kPlateScale, kPlateScale});
        if (InventoryManager* inventory = Managers::Inventory) {
            inventory->InstantiateItem();
            inventory->FillEmptySlots();
        }
    }
    Mouth(false);
    if (PetAwake()) {
        if (mrda) {
            mrda = false;
            PetPlays(PetVocabulary::kIdle);
        }
        StartCoroutine(kZatvarajUsta);
    } else {
        PetPlays(DragFood::kSleeps);
    }
}

// Turns the speed into a fraction of the way per physics step: 4.55 units at 9.1 a second with
// steps of 0.02 s gives 0.04, about 25 steps. A zero distance or a speed of 0 or less places the
// object at b at once, which also avoids dividing by zero. The last assignment lands it exactly on
// b, whatever t the loop ended with.
engine::Routine DragFood::MoveFromTo(GameObject* object, Vector3 a, Vector3 b, float speed) {
    const float distance = Vector3::Distance(a, b);
    if (distance <= 0.f || speed <= 0.f) {
        object->transform().SetPosition(b);
        co_return;
    }
    const float step = speed / distance * engine::Time::fixedDeltaTime();
    float t = 0;
    while (t <= 1.f) {
        co_await engine::NextFixedStep();
        t += step;
        object->transform().SetPosition(Vector3::Lerp(a, b, t));
    }
    co_await engine::NextFixedStep();
    object->transform().SetPosition(b);
}

// The state is checked after the wait, so a pet that has begun to chew or refuse meanwhile is not
// cut short.
engine::Routine DragFood::ZatvarajUsta() {
    co_await engine::Seconds(kCloseMouthAfter);
    if (PetIn(DragFood::kMouthOpen) || PetIn(DragFood::kFirstPose)) {
        engine::Log::Info(kLogMouthClosed);
        PetPlays(PetVocabulary::kIdle);
    }
}

const engine::MethodTable& DragFood::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<DragFood>()
                                                 .AddRoutine(kCekaj, &DragFood::Cekaj)
                                                 .AddRoutine(kZatvarajUsta, &DragFood::ZatvarajUsta);
    return table;
}
