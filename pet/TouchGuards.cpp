/*
 * Decides whether a touch on the pet must be ignored, reading the current state at each call and
 * storing nothing. Holds answers for one guard and AnyHolds for a list. A missing manager or panel
 * means that its guard does not hold, except for Asleep and, while the first-launch key is unset,
 * TutorialStep.
 */
#include "pet/TouchGuards.h"

#include "base/PrefKeys.h"
#include "core/LevelManager.h"
#include "core/Managers.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "pet/PetVocabulary.h"
#include "pet/PlayerManager.h"
#include "pet/Soap.h"
#include "pet/WCManager.h"
#include "pet/WardrobeMenager.h"
#include "rooms/RoomManager.h"

namespace {
constexpr int kStrokingStep = 6;

bool Shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }
} // namespace

bool TouchGuards::Holds(Guard guard) {
    const RoomManager* room = Managers::Room;
    const PlayerManager* player = Managers::Player;
    const LevelManager* level = Managers::Level;
    // Takes a pointer to the member instead of the panel itself, so the room is read only after
    // the null test.
    auto roomShows = [room](engine::GameObject* RoomManager::*field) { return room && Shown(room->*field); };
    switch (guard) {
    case Guard::Foam: return Soap::KOlkoBalonceta != 0;
    case Guard::ToiletVisit: return player && player->wc && player->wc->numberTwo;
    case Guard::LevelUpStarted: return level && level->PoceoLevel;
    case Guard::LevelUpPanel: return level && Shown(level->levelUpCanvas);
    case Guard::WardrobeMode: return Managers::Wardrobe && Managers::Wardrobe->isActiveWarderobe;
    case Guard::ChildMode: return room && room->Age1 != 0;
    // No player manager counts as asleep, so the reaction is blocked.
    case Guard::Asleep: return !player || !player->isAwake;
    case Guard::Shop: return roomShows(&RoomManager::ShopPanel);
    case Guard::Pause: return roomShows(&RoomManager::QuitPanel);
    case Guard::ColouringLoading: return roomShows(&RoomManager::LoadingBojankaCanvas);
    case Guard::RunnerLoading: return roomShows(&RoomManager::LoadingRunnerPanel);
    case Guard::MiniGames: return roomShows(&RoomManager::MiniGamesSoba);
    case Guard::VideoPanel: return roomShows(&RoomManager::OdgledaoVideoPanel);
    case Guard::Interstitial: return roomShows(&RoomManager::InterStitial);
    case Guard::SleepDrinkPanel: return roomShows(&RoomManager::odgledaoNapitakSpavanje);
    case Guard::AgeQuestion: return roomShows(&RoomManager::Age);
    case Guard::DressingRoom: return roomShows(&RoomManager::Presvlacenje1);
    case Guard::Kitchen: return roomShows(&RoomManager::Kitchen);
    case Guard::BedRoom: return roomShows(&RoomManager::BedRoom);
    case Guard::Soaping: return player && player->anim && player->anim->IsInState(PetVocabulary::kSapunjaSe);
    case Guard::TutorialStep:
        // Without the first-launch key, step 5 holds and step 6 does not; once the key exists, no
        // step holds.
        return !engine::PlayerPrefs::HasKey(PrefKeys::kFirstLaunch) && (!room || room->TutorijalKorak != kStrokingStep);
    }
    // Every enumerator returns above; this is for a value outside the enum.
    return false;
}

bool TouchGuards::AnyHolds(std::initializer_list<Guard> guards) {
    // Stops at the first guard that holds; for an empty list the answer is false.
    for (Guard g : guards)
        if (Holds(g)) return true;
    return false;
}
