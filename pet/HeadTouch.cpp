/*
 * Answers presses and releases on the head with animations, a happiness point and a tap combo. The
 * combo's lasting value is the animator's integer: a release reads it, adds one and writes it
 * back, and Update returns it to -1 once Timer passes the limit. TouchGuards is asked before a
 * reaction, and the bedroom's reactions stay outside the combo.
 */
#include "pet/HeadTouch.h"

#include "base/PrefKeys.h"
#include "core/Managers.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "pet/PetVocabulary.h"
#include "pet/PlayManager.h"
#include "pet/PlayerManager.h"
#include "pet/TouchGuards.h"
#include "rooms/RoomManager.h"

using G = TouchGuards::Guard;
namespace Pet = PetVocabulary;

namespace {
constexpr int kNoCombo = -1;
constexpr int kLastTap = 2;

engine::Animator* Anim() { return Managers::Player ? Managers::Player->anim : nullptr; }
bool TutorialDone() { return engine::PlayerPrefs::HasKey(PrefKeys::kFirstLaunch); }
void SetCombo(int value) {
    if (engine::Animator* a = Anim()) a->SetInteger(Pet::kGlavaUdarac, value);
}
void Plays(const char* state) {
    if (engine::Animator* a = Anim()) a->Play(state);
}
} // namespace

void HeadTouch::Start() {
    if (TutorialDone()) SetCombo(kNoCombo);
}

void HeadTouch::Update() {
    const RoomManager* room = Managers::Room;
    if (room && room->Supermarket && room->Supermarket->activeInHierarchy()) return;
    // The frame in which the button goes up adds no time, wherever the pointer is.
    if (!engine::Input::GetMouseButtonUp(0)) Timer += engine::Time::deltaTime();
    if (Timer > Granica) {
        if (TutorialDone()) SetCombo(kNoCombo);
        _cnt = kNoCombo;
    }
}

void HeadTouch::OnMouseDown() {
    if (!TouchGuards::Holds(G::BedRoom) || !TouchGuards::Holds(G::Asleep)) return;
    if (TouchGuards::AnyHolds({G::ToiletVisit, G::LevelUpStarted, G::Shop, G::ColouringLoading, G::RunnerLoading,
                               G::MiniGames}))
        return;
    Plays(Pet::kSpUdarac);
}

void HeadTouch::OnMouseUp() {
    // The timer restarts before the guards are asked, so even a tap they block keeps the combo
    // from running out.
    Timer = 0.f;
    engine::Animator* anim = Anim();
    _cnt = anim ? anim->GetInteger(Pet::kGlavaUdarac) : kNoCombo;
    if (TouchGuards::AnyHolds({G::Foam, G::ToiletVisit, G::LevelUpStarted, G::LevelUpPanel, G::Shop, G::Pause,
                               G::ColouringLoading, G::RunnerLoading, G::MiniGames, G::Interstitial, G::SleepDrinkPanel,
                               G::DressingRoom}))
        return;
    if (TouchGuards::Holds(G::BedRoom)) {
        // A sleeping pet has already reacted to the press in OnMouseDown, so its release plays
        // nothing.
        if (!TouchGuards::Holds(G::Asleep)) Plays(Pet::kSpGlava);
        return;
    }
    if (TutorialDone() && Managers::Player && Managers::Player->play) Managers::Player->play->IncPlayValue();
    Plays(Pet::kUdaracGlava);
    // From -1, quick taps give 0 and 1 and return below; the third gives 2 and passes on. A fourth
    // reads 2 from the animator, makes 3, and 2 is set again.
    _cnt += 1;
    if (_cnt < kLastTap) {
        SetCombo(_cnt);
        return;
    }
    SetCombo(kLastTap);
    if (TouchGuards::Holds(G::Kitchen) && anim) anim->SetInteger(Pet::kUdaracGlavaInteger, 0);
    // Only the local copy goes back; the animator keeps 2 until Update's limit passes.
    _cnt = kNoCombo;
}
