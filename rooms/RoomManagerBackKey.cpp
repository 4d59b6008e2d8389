// The back key, the pause and quit panel, the focus and the leaving of the house. In a plain
// room the back key opens the pause panel; behind a panel or in a side room it closes that
// panel or leaves that room, by a fixed first-match order. Each press acts once, in the frame
// the key goes down.
#include "base/ObjectNames.h"
#include "core/AudioManager.h"
#include "core/LevelManager.h"
#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "field/InventoryManagerDzak.h"
#include "host/ads/adsKovo.h"
#include "kitchen/InventoryManager.h"
#include "pet/ArrangementManager.h"
#include "pet/PetVocabulary.h"
#include "pet/PlayerManager.h"
#include "pet/WardrobeMenager.h"
#include "rooms/RoomManager.h"
#include "rooms/RoomNames.h"
#include "rooms/Ui.h"

using engine::GameObject;
using engine::PlayerPrefs;

namespace {
GameObject* BuyNowPanel() { return Managers::Arrangement ? Managers::Arrangement->BuyNowPanel : nullptr; }

// Everything pending flushed, and both inventories written.
void SaveAll() {
    PlayerPrefs::Save();
    if (Managers::Inventory) Managers::Inventory->Save();
    if (Managers::InventoryDzak) Managers::InventoryDzak->Save();
}

void ModesOff() {
    if (Managers::Arrangement) Managers::Arrangement->ArrangementMode(false);
    if (Managers::Wardrobe) Managers::Wardrobe->WardrobeMode(false);
}
} // namespace

void RoomManager::ButtonFunctions() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    if (Pause()) return;
    CloseRule();
}

// The pause, where no panel or side room takes the key.
bool RoomManager::Pause() {
    const bool blocked = Shown(MixerFood) || Shown(ShopPanel) || ToiletVisit() || Shown(NjivaObject) || ArrangementOn() ||
                         Shown(Presvlacenje1) || Shown(InterStitial) || Shown(Supermarket) || Ui::OpenPanel ||
                         Shown(BuyNowPanel()) || Shown(OdgledaoVideoPanel) || LevelUpShown() || Shown(SettingsSoba) ||
                         Shown(MiniGamesSoba);
    if (blocked) return false;
    OpenPause = true;
    HideRooms({Play1, ArrangeIcon, WarderobeIcon, Volume});
    PetPlays(PetVocabulary::kArrangment);
    Show(CoinsIcon, false);
    ParkPet();
    SaveAll();
    Show(QuitPanel, true);
    return true;
}

// The first close rule whose object is shown; false when none applies.
bool RoomManager::CloseRule() {
    const float close = static_cast<float>(RoomNames::kCloseDelay);
    if (Shown(ShopPanel)) {
        StartCoroutine(RoomNames::kGasiShopPanel);
    } else if (Shown(MixerFood)) {
        goToKitchen();
    } else if (Shown(NjivaObject)) {
        Show(QuitPanel, true);
    } else if (Shown(InterStitial)) {
        StartCoroutine(RoomNames::kCloseInterstitial1);
    } else if (ArrangementOn()) {
        StartCoroutine(RoomNames::kClosePresvlacenje);
    } else if (Shown(Presvlacenje1)) {
        StartCoroutine(RoomNames::kGoToLivingRoom1);
    } else if (Shown(MiniGamesSoba)) {
        StartCoroutine(RoomNames::kWaithMiniGames);
    } else if (Shown(SettingsSoba)) {
        StartCoroutine(RoomNames::kWaithSettings);
    } else if (Shown(Supermarket)) {
        StartCoroutine(WaithSupermarket(close));
    } else if (Shown(BuyNowPanel())) {
        StartCoroutine(CloseBuy(close));
    } else if (Shown(OdgledaoVideoPanel)) {
        StartCoroutine(CloseNovcici(close));
    } else if (LevelUpShown()) {
        StartCoroutine(CloseNovcici1(close));
    } else if (!ToiletVisit()) {
        StartCoroutine(gotoWCS(static_cast<float>(RoomNames::kWcCloseDelay)));
    } else {
        return false;
    }
    return true;
}

engine::Routine RoomManager::GasiShopPanel() {
    co_await engine::Seconds(RoomNames::kCloseDelay);
    GameObject::SendMessageTo(ObjectNames::kGameManagers, RoomNames::kCloseBUYfree);
}

engine::Routine RoomManager::ClosePresvlacenje() {
    co_await engine::Seconds(RoomNames::kCloseDelay);
    if (Managers::Arrangement) Managers::Arrangement->ArrangementMode(false);
    Show(BuyNowPanel(), false);
}

engine::Routine RoomManager::GoToLivingRoom1() {
    co_await engine::Seconds(RoomNames::kCloseDelay);
    Show(Presvlacenje1, false);
    Show(BuyNowPanel(), false);
    goToLivingRoom();
}

namespace {
// The side rooms' way back: the pet to the living room's spot, the living room, a click.
void BackToLivingRoom(RoomManager& room) {
    if (room.Character) room.Character->transform().SetPosition(room.CharacterLivingRoomPostion);
    room.goToLivingRoom();
    if (Managers::AudioUi) Managers::AudioUi->Click1Func();
}
} // namespace

engine::Routine RoomManager::WaithMiniGames() {
    co_await engine::Seconds(RoomNames::kCloseDelay);
    BackToLivingRoom(*this);
}

engine::Routine RoomManager::WaithSettings() {
    co_await engine::Seconds(RoomNames::kCloseDelay);
    BackToLivingRoom(*this);
}

engine::Routine RoomManager::WaithSupermarket(float time) {
    co_await engine::Seconds(time);
    goToKitchen();
}

engine::Routine RoomManager::CloseBuy(float /*time*/) {
    co_await engine::Seconds(RoomNames::kCloseDelay);
    if (Managers::Arrangement) Managers::Arrangement->Close();
}

engine::Routine RoomManager::CloseNovcici(float /*time*/) {
    co_await engine::Seconds(RoomNames::kCloseDelay);
    CloseVideoKraj();
}

engine::Routine RoomManager::CloseNovcici1(float /*time*/) {
    co_await engine::Seconds(RoomNames::kCloseDelay);
    if (Managers::Level) Show(Managers::Level->levelUpCanvas, false);
    GameObject::SendMessageTo(ObjectNames::kGameManagers, RoomNames::kExitLevelUpSplash);
}

// --- The pause panel's buttons -----------------------------------------------------------

void RoomManager::NoQuit() {
    if (Shown(livingRoom)) {
        OpenPause = false;
        ModesOff();
        goToLivingRoom();
    } else if (Shown(Kitchen)) {
        OpenPause = false;
        ModesOff();
        goToKitchen();
    } else if (Shown(WC)) {
        OpenPause = false;
        ModesOff();
        goToWC();
    } else if (Shown(BedRoom)) {
        OpenPause = false;
        ModesOff();
        goToBedRoom();
        HideRooms({WarderobeIcon, Play1});
    } else if (Shown(Presvlacenje1)) {
        goToPresvlacenje();
    } else if (Shown(NjivaObject)) {
        engine::Log::Info(RoomNames::kLogFieldGoesOn);
        Show(QuitPanel, false);
    }
    // The panel goes, and the pause with it, wherever it was opened.
    OpenPause = false;
    Show(Volume, true);
    Show(CoinsIcon, true);
    SaveAll();
    Show(QuitPanel, false);
}

void RoomManager::Quit() {
    SaveAll();
    engine::Application::Quit();
}

// --- Focus and leaving the house ---------------------------------------------------------

void RoomManager::OnApplicationFocus(bool hasFocus) {
    if (hasFocus)
        FocusRegained();
    else
        FocusLost();
}

void RoomManager::FocusLost() {
    if (ArrangementOn()) HideRooms({ArrangeIcon, WarderobeIcon, Play1});
    DestroyZEf();
    SaveLastRoom();
    // The food added since the last save is kept against a kill.
    if (Managers::Inventory) Managers::Inventory->Save();
    PlayerPrefs::Save();
    Show(ButonsMain, !Ui::OpenPanel);
}

void RoomManager::FocusRegained() {
    using Reach = engine::Application::NetworkReachability;
    if (engine::Application::internetReachability() != Reach::NotReachable) {
        adsKovo::HideBanner();
    } else {
        adsKovo::Banneri = 0;
        adsKovo::TestBanner = true;
    }
    Show(Crno, !PetAwake());
    Restore(true);
    if (ArrangementOn() || WardrobeOn()) HideRooms({WarderobeIcon, ArrangeIcon, Play1});
}

// The house is left (a mini-game, the runner, the colouring book) or the app ends. The room
// controller stands before the inventories on "GameManagers", so both are written here before
// the sack inventory reloads itself.
void RoomManager::OnDisable() {
    DestroyZEf();
    SaveLastRoom();
    if (Managers::Inventory) Managers::Inventory->Save();
    if (Managers::InventoryDzak) Managers::InventoryDzak->Save();
    PlayerPrefs::Save();
}
