/*
 * Answers questions about the house by reading the shared managers afresh at each call, so nothing
 * here goes stale when a manager appears or goes. Each pointer on the way is tested before the
 * next is followed.
 */
#include "pet/PetView.h"

#include "base/PrefKeys.h"
#include "core/LevelManager.h"
#include "core/Managers.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "pet/PlayerManager.h"
#include "pet/WCManager.h"
#include "rooms/RoomManager.h"

namespace PetView {

bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Takes a member pointer, not the object, so that callers need not touch Managers::Room before it
// is tested.
bool RoomShown(engine::GameObject* RoomManager::*field) { return Managers::Room && Shown(Managers::Room->*field); }

void PetPlays(const std::string& state) {
    if (Managers::Player && Managers::Player->anim) Managers::Player->anim->Play(state);
}

bool PetAwake() { return Managers::Player && Managers::Player->isAwake; }

bool ToiletVisit() { return Managers::Player && Managers::Player->wc && Managers::Player->wc->numberTwo; }

bool LevelUpShown() { return Managers::Level && Shown(Managers::Level->levelUpCanvas); }

bool TutorialDone() { return engine::PlayerPrefs::HasKey(PrefKeys::kFirstLaunch); }

} // namespace PetView
