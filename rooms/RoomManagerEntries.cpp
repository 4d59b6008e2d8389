// The room entries: each runs at any time and applies its room's camera, pet spot, state,
// banner, buttons and icons again (the toilet room's, with the toilet visit, is in
// RoomManagerToilet.cpp).
#include "base/LoaderFlags.h"
#include "base/PrefKeys.h"
#include "base/SceneIndex.h"
#include "core/CameraManager.h"
#include "core/LevelManager.h"
#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "field/InventoryManagerDzak.h"
#include "field/TimerDzak.h"
#include "host/ads/adsKovo.h"
#include "kitchen/DragFood.h"
#include "kitchen/FoodShelfManager.h"
#include "kitchen/InventoryManager.h"
#include "kitchen/MixerFood.h"
#include "pet/ArrangementManager.h"
#include "pet/EatManager.h"
#include "pet/Play.h"
#include "pet/PetVocabulary.h"
#include "pet/PlayerManager.h"
#include "pet/WardrobeMenager.h"
#include "rooms/RoomManager.h"
#include "rooms/RoomNames.h"
#include "rooms/Ui.h"

using engine::PlayerPrefs;
namespace Pet = PetVocabulary;

namespace {
// Read by goToKitchen during the tutorial. The test is strict: a meter at 19.9 counts as hungry,
// one at exactly 20 does not.
constexpr float kTutorialHungryBelow = 20.f;
// The load progress at which StepRunnerBar lets the runner scene activate. GoTORunner1 holds
// activation back until then, so the switch is allowed with the bar nine tenths full.
constexpr float kRunnerActivatesAt = 0.9f;

// Takes the preset as a member pointer so that the check for a started camera manager stands in
// one place; without a manager the view stays as it is.
void Camera(void (CameraManager::*preset)()) {
    if (Managers::CameraRooms) (Managers::CameraRooms->*preset)();
}
void ArrangementOff() {
    if (Managers::Arrangement) Managers::Arrangement->ArrangementMode(false);
}
void WardrobeOff() {
    if (Managers::Wardrobe) Managers::Wardrobe->WardrobeMode(false);
}
} // namespace

// Works in two layers. The clean-up, the swap of room objects and the tutorial icons run on every
// call; the buttons, the pet's place and the remembered room change only behind the pause and mode
// test further down. It is also the way back from the side rooms, so it has to undo whatever they
// left on the screen.
void RoomManager::goToLivingRoom() {
    DragFood::vucemHranu = false;
    DestroyFoam();
    Show(SenkaDesna, true);
    Show(SenkaLeva, true);
    Camera(&CameraManager::CamToLiv);
    Show(LoadingRunnerPanel, false);
    StopOterajNapred();
    StartCoroutine(RoomNames::kPaliSviProcenti);
    DetachPet();
    Show(KolajderZvuk, false);

    // Before the tutorial is done only step 6 starts the idle here. After it, a sleeping pet is
    // left alone at this point and is dealt with in the wake-up branch below.
    if ((TutorialDone() && PetAwake()) || (!TutorialDone() && TutorijalKorak == 6)) PetPlays(Pet::kIdle);

    // Puts time back to normal speed whatever scale was set before, even when the pause test below
    // fails.
    engine::Time::SetTimeScale(1.f);
    DestroyBubbles();
    HideRooms({NjivaObject, Presvlacenje1});

    // The advert is requested before the panels are looked at, so the banner choice sees the state
    // that request leaves behind.
    adsKovo::ShowInterstitial(RoomNames::kLivingRoomAdvert);
    if (Shown(InterStitial) || LevelUpShown())
        adsKovo::HideBanner();
    else
        adsKovo::ShowBanner();

    Show(PresvlacenjeIkonica, true);
    Show(livingRoom, true);
    HideRooms({Kitchen, WC, BedRoom, Supermarket, AgeGeneratorSoba, SettingsSoba, MiniGamesSoba, MixerFood, NjivaObject});

    // Both modes go off before the test below asks about them; afterwards, a mode still on would
    // keep the buttons and the remembered room from being updated.
    ArrangementOff();
    WardrobeOff();

    ReadChildMode();
    PetScale(NormalScale);
    DestroyZEf();
    Show(SleepPotion, false);

    // Pause sets OpenPause and NoQuit clears it before coming here. While it is set, the living
    // room is already visible, but the buttons, the pet's position and lastLoadedRoom stay
    // untouched.
    if (!OpenPause && !ArrangementOn() && !WardrobeOn()) {
        Show(ButonsMain, true);
        Show(ButonsMain, !Ui::OpenPanel);
        PlayRoomSound(NexTRoom);
        // During a toilet visit the pet is neither moved nor woken, and the living room is not
        // recorded as the last room.
        if (!ToiletVisit()) {
            for (Object o : {Play1, ArrangeIcon, WarderobeIcon}) Show(o, true);
            PetColliders(true, true, true, true, false);
            Show(HUD, true);
            PlaceCharacter(CharacterLivingRoomPostion, CharacterLivingRoomRotation);
            // Entering this room wakes a sleeping pet: the animation and the flag change together,
            // so the two do not disagree.
            if (!PetAwake()) {
                PetPlays(Pet::kIdle);
                if (Managers::Player) Managers::Player->isAwake = true;
            }
            // Both fields are set ahead of SaveLastRoom, so the save happens with the new room
            // already in place.
            lastLoadedRoom = Rooms::LivingRoom;
            isInBedRoom = false;
            SaveLastRoom();
            Buttons(false, true, true, true);
        }
    }

    LoadingFlags::Interstitial = false;

    Play::NeSwipe = false;
    HideRooms({PrstWc, PrstEat, PrstPlay});
    if (TutorialDone()) {
        for (Object o : {MiniGameIconica, ReklamaIkonicaDnevna, GarderobaIkonica, BojankaIconica}) Show(o, true);
        Show(Zbun, false);
    } else {
        HideRooms({MiniGameIconica, GarderobaIkonica, BojankaIconica});
        Show(Zbun, TutorijalKorak == 1);
        // Steps 6 and up lock both buttons; at step 5 and below this branch leaves them as they
        // stand.
        if (TutorijalKorak > 5) {
            Enable(EatButton, false);
            Enable(WcButton, false);
        }
    }
    BannerUnlessShop();
}

// Also the way back from the mixer and the supermarket. Unlike the living room entry it does not
// wake the pet: a sleeping one is parked instead of placed.
void RoomManager::goToKitchen() {
    DragFood::vucemHranu = false;
    DestroyFoam();
    HideRooms({SenkaDesna, SenkaLeva});
    Camera(&CameraManager::CamToKitchen);
    Show(LoadingRunnerPanel, false);
    StopOterajNapred();
    StartCoroutine(RoomNames::kPaliSviProcenti);
    HideRooms({MixerFood, NjivaObject});
    DetachPet();

    HranaVrati();

    adsKovo::ShowInterstitial(RoomNames::kKitchenAdvert);
    if (Shown(InterStitial) && !LevelUpShown())
        adsKovo::HideBanner();
    else
        adsKovo::ShowBanner();

    ArrangementOff();
    ReadChildMode();
    PetScale(KitchenScale);
    if (!LevelUpShown()) PetPlays(Pet::kIdle);
    Show(SleepPotion, false);
    DestroyZEf();

    // The swap from living room to kitchen lies inside this test, so with the pause open the old
    // room stays visible. Only the arrangement mode was switched off above; a wardrobe mode still
    // on fails the test. NoQuit turns both off first.
    if (!OpenPause && !ArrangementOn() && !WardrobeOn()) {
        Show(ButonsMain, !Ui::OpenPanel);
        if (PetAwake()) {
            Show(ArrangeIcon, true);
            // The level equal to kSmallKitchenUpTo still uses the small kitchen's spot, the next
            // one the large kitchen's. Without a level manager the small spot is taken.
            const bool large = Managers::Level && Managers::Level->level() > RoomNames::kSmallKitchenUpTo;
            PlaceCharacter(large ? CharacterKitchenPostion : CharacterKitchenPostionMala, CharacterKitchenRotation);
        } else {
            ParkPet();
        }
        PlayRoomSound(NexTRoom);
        if (!ToiletVisit()) {
            HideRooms({Play1, WarderobeIcon});
            // The second argument is read from the head collider's present state, where the living
            // room entry passes a fixed true.
            PetColliders(true, Shown(headCollider), true, true, false);
            Show(HUD, true);
            Show(livingRoom, false);
            Show(Kitchen, true);
            HideRooms({WC, BedRoom, Supermarket});
            // Has to run before lastLoadedRoom is overwritten below, since that value is the only
            // sign here that the pet comes from the supermarket.
            if (lastLoadedRoom == Rooms::Supermarket && Managers::FoodShelf) Managers::FoodShelf->DestroyFoodFromCart();
            // Rebuilds the food display on entry: the old items are deleted before new ones are
            // created, so the order of these calls must stay.
            if (InventoryManager* food = Managers::Inventory) {
                food->HideFoodContainers();
                food->DeleteItems();
                food->InstantiateItem();
            }
            lastLoadedRoom = Rooms::Kitchen;
            isInBedRoom = false;
            SaveLastRoom();
            Buttons(true, true, true, false);
        }
    }

    if (TutorialDone()) {
        Show(FriziderIkonicaKujna, true);
        Show(ReklamaIkonicaKujna, true);
        Enable(WcButton, true);
    } else {
        HideRooms({MiniGameIconica, PrstWc, PrstEat});
        // A missing player manager or meter counts as not hungry, so no finger is shown.
        const bool hungry = Managers::Player && Managers::Player->eat && Managers::Player->eat->value < kTutorialHungryBelow;
        if (hungry && PlatesEmpty()) Show(PlusPrst, true);
        AdvanceTutorial(RoomNames::kStepKitchen, false);
        Enable(WcButton, false);
    }

    LoadingFlags::Interstitial = false;
    BannerUnlessShop();
}

// A plate shows a food while the mesh of its food object renders.
bool RoomManager::PlatesEmpty() const {
    // A missing plate, or one without a mesh, counts as empty; a single rendering mesh is enough
    // to return false.
    for (Object plate : {Hrana1, Hrana2, Hrana3}) {
        const auto* mesh = plate ? plate->GetComponent<engine::MeshRenderer>() : nullptr;
        if (mesh && mesh->enabled()) return false;
    }
    return true;
}

// Has no pause test, so the room switches on every call. The arrange, wardrobe and play icons are
// not touched here, which is why NoQuit hides two of them itself afterwards.
void RoomManager::goToBedRoom() {
    DragFood::vucemHranu = false;
    engine::Log::Info(RoomNames::kLogBedRoom);
    PetPlays(Pet::kSettings);
    HideRooms({LoadingRunnerPanel, ButonsMain, livingRoom, Kitchen, WC});
    Show(BedRoom, true);
    HideRooms({MixerFood, NjivaObject});
    BannerUnlessShop();
}

void RoomManager::goToSupermarket() {
    Show(LoadingRunnerPanel, false);
    Camera(&CameraManager::CamtoSupermarket);
    DragFood::vucemHranu = false;
    HideRooms({MixerFood, NjivaObject, KolajderZvuk});
    PetPlays(Pet::kSettings);
    ShowSupermarket();
}

void RoomManager::ShowSupermarket() {
    adsKovo::HideBanner();
    Show(PlusPrst, false);
    PlayRoomSound(NexTRoom);
    Show(SleepPotion, false);
    if (Character) Character->transform().SetPosition(CharacterSuperMarketPosition);
    HideRooms({HUD, livingRoom, Kitchen, WC, BedRoom});
    Show(Supermarket, true);
    // goToKitchen looks for this value to clear the food from the cart.
    lastLoadedRoom = Rooms::Supermarket;
    isInBedRoom = false;
    SaveLastRoom();
    LoadingFlags::Interstitial = false;
    // The same sack inventory serves the field, so its items are rebuilt for this room on each
    // entry; GoToNJiva does likewise with its own pair of calls.
    if (InventoryManagerDzak* sacks = Managers::InventoryDzak) {
        sacks->HideFoodContainersSuperMarket();
        sacks->DeleteItems();
        sacks->InstantiateItem();
    }
}

void RoomManager::goToPresvlacenje() {
    DestroyFoam();
    DragFood::vucemHranu = false;
    HideRooms({SenkaDesna, SenkaLeva});
    Camera(&CameraManager::CamToPresvlacenje);
    HideRooms({LoadingRunnerPanel, KolajderZvuk});
    // The steps above also run for a sleeping pet; the room itself opens only for one that is
    // awake.
    if (!PetAwake()) return;

    PlayRoomSound(NexTRoom);
    adsKovo::HideBanner();
    HideRooms({PresvlacenjeIkonica, ButonsMain});
    Show(Presvlacenje1, true);
    HideRooms({livingRoom, Kitchen, WC, BedRoom, Supermarket});
    SideRoomPose();
    LoadingFlags::Interstitial = false;
    // Set without a save here; FocusLost and OnDisable call SaveLastRoom later.
    lastLoadedRoom = Rooms::Presvlacenje;
    PetPlays(Pet::kIdlePresvlacenje);
}

void RoomManager::gotoSettings() { StartCoroutine(RoomNames::kWaithSettings1); }

engine::Routine RoomManager::WaithSettings1() {
    co_await engine::Seconds(RoomNames::kSettingsDelay);
    Show(LoadingRunnerPanel, false);
    // A key that was never written reads as "false", and only the exact text "true" shows the bar.
    FloatIma = PlayerPrefs::GetString(PrefKeys::kImaFloatingIcon, "false");
    Show(FloatNotifBar, FloatIma == "true");
    Show(KolajderZvuk, false);
    adsKovo::HideBanner();
    ParkPet();
    StartCoroutine(RoomNames::kSacekaj);
    PetPlays(Pet::kSettings);
    HideRooms({Kitchen, WC, BedRoom, Supermarket});
    Show(SettingsSoba, true);
    HideRooms({MiniGamesSoba, ButonsMain, Presvlacenje1});
    // Settings is not remembered as a room of its own: the living room is recorded in its place.
    lastLoadedRoom = Rooms::LivingRoom;
    LoadingFlags::Interstitial = false;
}

void RoomManager::gotoMiniGames() {
    HideRooms({SenkaDesna, SenkaLeva});
    SideRoomPose();
    HideRooms({LoadingRunnerPanel, KolajderZvuk});
    PlayRoomSound(NexTRoom);
    adsKovo::HideBanner();
    HideRooms({livingRoom, Kitchen, WC, BedRoom, Supermarket, SettingsSoba});
    Show(MiniGamesSoba, true);
    Show(ButonsMain, false);
    lastLoadedRoom = Rooms::MiniGames;
    SideRoomPose();
    LoadingFlags::Interstitial = false;
    PetPlays(Pet::kMiniGame);
}

void RoomManager::GoToNJiva() {
    Camera(&CameraManager::CamtoNjiva);
    if (Managers::DzakTimer) Managers::DzakTimer->LoadImages();
    Show(GoToMixerIconica, false);
    if (FoodShelfManager* shelf = Managers::FoodShelf) HideRooms({shelf->OblakSemena, shelf->OblakSrp});
    PetPlays(Pet::kSettings);
    lastLoadedRoom = Rooms::Njiva;
    ParkPet();
    adsKovo::HideBanner();
    if (InventoryManagerDzak* sacks = Managers::InventoryDzak) {
        sacks->HideFoodContainersNJiva();
        sacks->DeleteItems();
        sacks->InstantiateItemNjiva();
    }
    HideRooms({PresvlacenjeIkonica, livingRoom, Kitchen, WC, BedRoom, Supermarket, SettingsSoba, MiniGamesSoba});
    Show(NjivaObject, true);
    HideRooms({ButonsMain, Presvlacenje1});
    SideRoomPose();
    // Asked for again after SideRoomPose, so this is the last animation requested on the way into
    // the field.
    PetPlays(Pet::kSettings);
}

void RoomManager::gotoFoodMixer() {
    DestroyFoam();
    Show(NjivaObject, false);
    ParkPet();
    PetPlays(Pet::kSettings);
    adsKovo::HideBanner();
    lastLoadedRoom = Rooms::MixerFood;
    Show(MixerFood, true);
    HideRooms({livingRoom, Kitchen, WC, BedRoom});
    // The leading :: is needed because the member MixerFood, the room object, hides the class of
    // the same name inside this method.
    if (::MixerFood* mixerScript = Managers::MixerFoodScript) mixerScript->Clear();
}

void RoomManager::GoToBojanka() {
    PetPlays(Pet::kArrangment);
    Show(LoadingRunnerPanel, false);
    adsKovo::HideBanner();
    Show(LoadingBojankaCanvas, true);
}

// The panel is shown before the load starts because StepRunnerBar does nothing while it is hidden.
// Activation is held so the house stays until the bar has run.
void RoomManager::GoTORunner1() {
    adsKovo::HideBanner();
    Show(LoadingRunnerPanel, true);
    PetPlays(Pet::kSettings);
    async1 = engine::SceneManager::LoadSceneAsync(SceneIndex::kRunner);
    if (async1) async1->SetAllowSceneActivation(false);
}

// Meant to be called repeatedly, as each call copies the current progress once: at 0.45 the bar is
// filled to 0.45 and the scene stays held, at 0.9 it is released. If a room entry hides the panel
// first, the release no longer happens here.
void RoomManager::StepRunnerBar() {
    if (!Shown(LoadingRunnerPanel) || !async1) return;
    if (LoadingRunner) LoadingRunner->SetFillAmount(async1->progress());
    if (async1->progress() >= kRunnerActivatesAt) async1->SetAllowSceneActivation(true);
}
