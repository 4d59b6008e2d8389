// The first-run tutorial's steps: the age question, the island with the parachute, the
// arrival in the living room, then the toilet, the kitchen and stroking, which the rooms'
// entries and the pet's cues move on and the restore re-enters; the Skip button; and the
// supermarket's entry for the tutorial's food drags.
//
// The step only moves forward (AdvanceTutorial): a room entered out of turn, or a cue that
// comes late, keeps the step reached. The restore re-enters the step reached.
#include <string>

#include "base/LoaderFlags.h"
#include "base/PrefKeys.h"
#include "core/CameraManager.h"
#include "core/CoinManager.h"
#include "core/LevelManager.h"
#include "core/Managers.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "kitchen/DragFood.h"
#include "kitchen/EatFood.h"
#include "kitchen/FoodShelfManager.h"
#include "pet/EatManager.h"
#include "pet/NeedMeter.h"
#include "pet/PetVocabulary.h"
#include "pet/PlayManager.h"
#include "pet/PlayerManager.h"
#include "pet/WCManager.h"
#include "rooms/RoomManager.h"
#include "rooms/RoomNames.h"

using engine::PlayerPrefs;
namespace Pet = PetVocabulary;

namespace {
// The coins the tutorial shows when none are saved.
constexpr int kTutorialCoins = 200;
// The meters at the steps the restore re-enters, and after Skip.
constexpr float kToiletAfterVisit = 60.f;
constexpr float kFull = 100.f;
constexpr float kSkipped = 50.f;
constexpr const char* kSkippedText = "50 %";
// The experience slider at the kitchen step and after the meal (shown only).
constexpr float kKitchenXpShown = 50.f;
constexpr float kAfterMealXpShown = 200.f;
// The room's sound source at its own volume again.
constexpr float kRoomSoundVolume = 1.f;

PlayerManager* Player() { return Managers::Player; }
EatManager* Fullness() { return Player() ? Player()->eat : nullptr; }
WCManager* Toilet() { return Player() ? Player()->wc : nullptr; }
PlayManager* Happiness() { return Player() ? Player()->play : nullptr; }

// A meter's value and its slider (the percentage text is left as it is).
void SetMeter(NeedMeter* meter, float value) {
    if (!meter) return;
    meter->value = value;
    if (meter->slid) meter->slid->SetValue(value);
}

// The toilet meter's running rise stopped, with no end of a visit to come.
void StopToiletRise(WCManager* toilet) {
    if (!toilet) return;
    toilet->StopRise();
    toilet->incValueRunning = false;
    toilet->numberTwo = false;
}

void ShowXp(float shown) {
    if (Managers::Level && Managers::Level->xpSlid) Managers::Level->xpSlid->SetValue(shown);
}

// The text of a percentage label's first child.
void LabelText(engine::GameObject* label, const std::string& text) {
    if (!label || label->transform().childCount() == 0) return;
    if (auto* t = label->transform().GetChild(0)->gameObject().GetComponent<engine::Text>()) t->text = text;
}
} // namespace

void RoomManager::AdvanceTutorial(int step, bool store) {
    if (step <= TutorijalKorak) return;
    TutorijalKorak = step;
    if (store) PlayerPrefs::SetInt(PrefKeys::kTutKorak, step);
}

void RoomManager::TutorijalMainFunc() {
    status_ = ManagerStatus::Started;
    switch (TutorijalKorak) {
    case RoomNames::kStepAge: return Korak0();
    case RoomNames::kStepIsland: return Korak1();
    case RoomNames::kStepArrival: return Korak2();
    case RoomNames::kStepToilet: return Korak3();
    case RoomNames::kStepKitchen: return Korak4();
    case RoomNames::kStepAfterMeal: return Korak5();
    case RoomNames::kStepStroke: return Korak6();
    default: return Korak0();  // 7, negative or above: the tutorial starts again
    }
}

// The age question. The balance shown is the saved one: the coin manager folded the
// mini-games' coins in when it started.
void RoomManager::Korak0() {
    if (LoadingFlags::ShowSplash) {
        Show(Splash, false);
        LoadingFlags::ShowSplash = false;
    }
    if (CoinManager* coins = IfStarted(Managers::Coin)) {
        coins->value = PlayerPrefs::GetInt(PrefKeys::kCoins, kTutorialCoins);
        coins->Show();
    }
    HideRooms({PrstPlay, PrstEat, PrstWc});
    WcBrojac = -1;
    Show(Crno, false);
    Show(Character, true);
    PlaceCharacter(CharacterLivingRoomPostion, CharacterLivingRoomRotation);
    Show(AgeGeneratorSoba, true);
    HideRooms({livingRoom, Kitchen, WC, BedRoom, SettingsSoba, MiniGamesSoba, Presvlacenje1, InterStitial});
    ReadChildMode();
    SaveLastRoom();
    goToAge();
    TutorijalKorak = RoomNames::kStepAge;
    PlayerPrefs::SetInt(PrefKeys::kTutKorak, RoomNames::kStepAge);
    if (TutorialDone()) PetPlays(Pet::kPrvaPrazna);
    HideRooms({MiniGameIconica, GarderobaIkonica, ReklamaIkonicaDnevna, SettingsIkonicaDnevna, ReklamaIkonicaKujna,
               FriziderIkonicaKujna, ReklamaIkonicaWc, levelIcon, PlayIcon, EatIcon, WcIcon, SleepIcon, playCollider});
}

void RoomManager::goToAge() {
    HideRooms({livingRoom, Kitchen, WC, BedRoom, Supermarket, SettingsSoba, MiniGamesSoba, Presvlacenje1});
    lastLoadedRoom = Rooms::AgeGenerator;
    Show(ButonsMain, false);
    SideRoomPose();
    if (TutorialDone()) PetPlays(Pet::kSettings);
}

void RoomManager::Korak1() {
    Show(AgeGeneratorSoba, false);
    Show(TutorijalOstrvo, true);
    AdvanceTutorial(RoomNames::kStepIsland, false);
    HideRooms({levelIcon, Presvlacenje1});
}

// The living-room entry runs while the step is still the island's, so the bush shows on the
// pet's first arrival and not when the arrival is entered again.
void RoomManager::Korak2() {
    Show(TutorijalOstrvo, false);
    goToLivingRoom();
    Show(levelIcon, true);
    AdvanceTutorial(RoomNames::kStepArrival, true);
    PetPlays(Pet::kUlaz);
    HideRooms({PrstMaziSe, playCollider});
}

// The toilet step entered again: the meter empties and the visit starts over, with its
// earlier rise stopped so that one rise runs.
void RoomManager::Korak3() {
    SetMeter(Toilet(), 0.f);
    StopToiletRise(Toilet());
    goToWC();
    Show(EatIcon, false);
    Show(levelIcon, true);
    Show(WcIcon, true);
    Show(playCollider, false);
}

void RoomManager::Korak4() {
    SetMeter(Toilet(), kToiletAfterVisit);
    ShowXp(kKitchenXpShown);
    SetMeter(Fullness(), EatFood::daljepojeo == 1 ? kFull : 0.f);
    AdvanceTutorial(RoomNames::kStepKitchen, true);
    goToKitchen();
    Show(PlusPrst, PlatesEmpty());
    for (Object o : {levelIcon, WcIcon, EatIcon}) Show(o, true);
    Show(playCollider, false);
}

void RoomManager::LivingRoomStep(int step) {
    ShowXp(kAfterMealXpShown);
    SetMeter(Toilet(), kToiletAfterVisit);
    SetMeter(Fullness(), kFull);
    AdvanceTutorial(step, true);
    Show(PrstMaziSe, true);
    goToLivingRoom();
    if (step != RoomNames::kStepAfterMeal) PetPlays(Pet::kIdle);
    for (Object o : {levelIcon, WcIcon, EatIcon, SleepIcon}) Show(o, true);
    if (step != RoomNames::kStepStroke) Show(PlayIcon, true);
}

void RoomManager::Korak5() { LivingRoomStep(RoomNames::kStepAfterMeal); }
void RoomManager::Korak6() { LivingRoomStep(RoomNames::kStepStroke); }
void RoomManager::Korak7() { LivingRoomStep(RoomNames::kStepUnused); }

void RoomManager::EndToiletVisit() {
    WCManager* toilet = Toilet();
    if (!uWcJe && !(toilet && toilet->numberTwo)) return;
    StopToiletRise(toilet);
    uWcJe = false;
    if (GlobalAudioSource) GlobalAudioSource->SetVolume(kRoomSoundVolume);
}

// Ends the tutorial at once. A toilet visit in progress ends first, so that the living room
// takes the pet and no rise later overwrites the meters or brings the pet back to the
// toilet. The meters are saved at once with the end, so a kill now keeps them.
void RoomManager::Skip() {
    EndToiletVisit();
    HideRooms({Zbun, TutorijalOstrvo, SkipButton});
    PlayerPrefs::SetInt(PrefKeys::kFirstLaunch, 1);
    goToLivingRoom();

    GivePetMachine(Pet::kCharacterMachine);
    if (Character) Character->transform().SetEulerAngles(CharacterLivingRoomRotation);
    PetPlays(Pet::kIdle);
    if (PlayerManager* player = Player()) player->isAwake = true;

    HideRooms({PrstWc, PrstEat, PrstPlay});
    for (Object o : {MiniGameIconica, ReklamaIkonicaDnevna, GarderobaIkonica}) Show(o, true);
    Show(PrstMaziSe, false);
    GotovTutorijal = 1;
    Show(SettingsIkonicaDnevna, true);
    Show(TutorijalMuzika, false);

    if (WCManager* toilet = Toilet()) toilet->incSpeed = WCManager::kRiseSecondsAfterTutorial;
    for (NeedMeter* meter : {static_cast<NeedMeter*>(Happiness()), static_cast<NeedMeter*>(Fullness()),
                             static_cast<NeedMeter*>(Toilet())})
        SetMeter(meter, kSkipped);
    for (Object label : {PlayPercantage, EatPercantage, WcPercantage}) LabelText(label, kSkippedText);

    Enable(EatButton, true);
    Enable(WcButton, true);
    for (Object o : {PlayIcon, EatIcon, WcIcon, SleepIcon}) Show(o, true);
    Show(Crno, false);
    Show(levelIcon, true);

    if (PlayerManager* player = IfStarted(Player())) player->SaveNow();
}

void RoomManager::goToSupermarketTutorijal() {
    DragFood::vucemHranu = false;
    const bool done = TutorialDone();
    if (!done && EatFood::TutorijalKupio) return;
    if (done) return goToSupermarket();

    PetPlays(Pet::kArrangment);
    if (Managers::CameraRooms) Managers::CameraRooms->CamtoSupermarket();
    if (FoodShelfManager* shelf = Managers::FoodShelf) Show(shelf->Njiva, false);
    HideRooms({MixerFood, NjivaObject, KolajderZvuk});
    ShowSupermarket();
    if (FoodShelfManager* shelf = Managers::FoodShelf) shelf->GoToHrana();
}
