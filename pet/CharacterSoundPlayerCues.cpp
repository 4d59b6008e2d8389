// The tutorial's cues of the pet's animations: the hints and icons they show and the steps
// they set (the flow is the room controller's; a step only moves forward), and the
// tutorial's end.
#include "base/PrefKeys.h"
#include "core/Managers.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "pet/CharacterSoundPlayer.h"
#include "pet/PetVocabulary.h"
#include "pet/Play.h"
#include "pet/PlayerManager.h"
#include "pet/WCManager.h"
#include "rooms/RoomManager.h"
#include "rooms/RoomNames.h"

using engine::PlayerPrefs;
namespace Pet = PetVocabulary;

namespace {
// Both names are animator states that Cekaj plays on the flash.
constexpr const char* kFlashOn = "PaliBelo";
constexpr const char* kFlashOff = "GasiBelo";
// These three waits follow one another in Cekaj: the flash object appears at 0.5 s, its off state
// is played at 1.5 s and the object is hidden at 1.65 s.
constexpr double kFlashAfter = 0.5;
constexpr double kFlashFor = 1.0;
constexpr double kFlashFades = 0.15;
constexpr double kSettingsIconAfter = 0.2;

// An unset scene reference is skipped, so the cues can pass the room's fields without testing each
// one.
void Show(engine::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}
} // namespace

void CharacterSoundPlayer::ZoviIkonicuSpavanje() {
    RoomManager* room = Managers::Room;
    if (!room) return;
    Show(room->PrstWc, true);
    Show(room->WcIcon, true);
    room->AdvanceTutorial(RoomNames::kStepArrival, true);
}

void CharacterSoundPlayer::ZoviKujnu() {
    RoomManager* room = Managers::Room;
    // The event counts only while the tutorial stands exactly at the toilet step; at another step
    // neither the saved step nor the animator is touched.
    if (!room || room->TutorijalKorak != RoomNames::kStepToilet) return;
    PlayerPrefs::SetInt(PrefKeys::kTutKorak, RoomNames::kStepToilet);
    // The integer stays 1 until something sets it back, as PaliPlayIkonicu does.
    if (engine::Animator* pet = Pet()) pet->SetInteger(Pet::kGladan, 1);
}

void CharacterSoundPlayer::ZoviKujnuIkonicu() {
    RoomManager* room = Managers::Room;
    if (!room) return;
    // An event that arrives in either of these steps shows nothing, so the food hint does not come
    // back then.
    if (room->TutorijalKorak == RoomNames::kStepAfterMeal || room->TutorijalKorak == RoomNames::kStepStroke) return;
    // The finger is left out when the kitchen is already active in the scene; the icon is shown in
    // both cases.
    if (!room->Kitchen || !room->Kitchen->activeInHierarchy()) Show(room->PrstEat, true);
    Show(room->EatIcon, true);
}

void CharacterSoundPlayer::ZoviSpavacuIkonicu() {
    RoomManager* room = Managers::Room;
    if (!room) return;
    room->AdvanceTutorial(RoomNames::kStepAfterMeal, true);
    Show(room->SleepIcon, true);
}

void CharacterSoundPlayer::PaliPlayIkonicu() {
    RoomManager* room = Managers::Room;
    if (!room) return;
    Show(room->PrstMaziSe, true);
    Show(room->PrstPlay, true);
    room->AdvanceTutorial(RoomNames::kStepStroke, true);
    Show(room->PlayIcon, true);
    if (engine::Animator* pet = Pet()) {
        pet->SetInteger(Pet::kGladan, 0);
        pet->SetInteger(Pet::kSpava, 0);
    }
}

void CharacterSoundPlayer::MaziSe() {
    if (Managers::Room) Show(Managers::Room->PrstMaziSe, true);
    Play::NeSwipe = false;
}

void CharacterSoundPlayer::PaliPrst() {
    if (Managers::Room) Show(Managers::Room->PlusPrst, true);
}

// Ends the tutorial once. The first-launch key is the guard here and is written further down, so a
// repeated event returns before it can restart the flash or replace the animator's controller.
void CharacterSoundPlayer::GasiMazenjeStrelicu() {
    if (PlayerPrefs::HasKey(PrefKeys::kFirstLaunch)) return;
    RoomManager* room = Managers::Room;
    // If the controller cannot be loaded, the pet keeps the one it has and the rest of the ending
    // still runs.
    if (engine::Animator* pet = Pet())
        if (auto machine = engine::AnimatorController::Load(Pet::kCharacterMachine))
            pet->SetRuntimeAnimatorController(std::move(machine));
    StartCoroutine(kCekaj);
    if (room) {
        Show(room->SleepIcon, true);
        for (engine::Button* b : {room->EatButton, room->WcButton})
            if (b) b->SetInteractable(true);
    }
    StartCoroutine(kWaithSettings);
    if (room) {
        for (engine::GameObject* o : {room->PrstWc, room->PrstEat, room->PrstPlay}) Show(o, false);
        for (engine::GameObject* o : {room->MiniGameIconica, room->ReklamaIkonicaDnevna, room->GarderobaIkonica})
            Show(o, true);
        Show(room->PrstMaziSe, false);
        room->GotovTutorijal = 1;
    }
    // From this write on, tests of the key see the tutorial as finished, among them the guard
    // above and the combo code in HeadTouch.
    PlayerPrefs::SetInt(PrefKeys::kFirstLaunch, 1);
    if (room) Show(room->TutorijalMuzika, false);
    if (Managers::Player && Managers::Player->wc) Managers::Player->wc->incSpeed = WCManager::kRiseSecondsAfterTutorial;
    if (room) Show(room->SkipButton, false);
    PlayerPrefs::Save();
    // The meters are saved with the end: a kill now would otherwise leave a save time of 0,
    // which empties them at the next start.
    if (PlayerManager* player = IfStarted(Managers::Player)) player->SaveNow();
}

engine::Routine CharacterSoundPlayer::Cekaj() {
    co_await engine::Seconds(kFlashAfter);
    Show(Belotry, true);
    // GasiMazenjeStrelicu starts this routine before it writes the key, but the first wait
    // outlasts that call, so the key is found here.
    if (PlayerPrefs::HasKey(PrefKeys::kFirstLaunch) && BeloTutorijal) BeloTutorijal->Play(kFlashOn);
    co_await engine::Seconds(kFlashFor);
    if (BeloTutorijal) BeloTutorijal->Play(kFlashOff);
    // The object stays active for another 0.15 s so that the off state has time to play; hiding it
    // at once would cut that short.
    co_await engine::Seconds(kFlashFades);
    Show(Belotry, false);
}

engine::Routine CharacterSoundPlayer::WaithSettings() {
    co_await engine::Seconds(kSettingsIconAfter);
    // The room is looked up after the wait, not before, so a room that went away meanwhile is
    // skipped.
    if (Managers::Room) Show(Managers::Room->SettingsIkonicaDnevna, true);
}
