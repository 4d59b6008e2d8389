#include "scenes/house/HouseScene.h"

#include "base/DatabaseManager.h"
#include "base/ObjectNames.h"
#include "core/AudioManager.h"
#include "core/CameraManager.h"
#include "core/CoinManager.h"
#include "core/DiamantDisplay.h"
#include "core/LevelManager.h"
#include "core/Managers.h"
#include "core/PrefsManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "field/InventoryManagerDzak.h"
#include "field/TimerDzak.h"
#include "kitchen/FoodShelfManager.h"
#include "kitchen/InventoryManager.h"
#include "kitchen/MixerFood.h"
#include "kitchen/MixerManager.h"
#include "pet/ArrangementManager.h"
#include "pet/EatManager.h"
#include "pet/PlayManager.h"
#include "pet/PlayerManager.h"
#include "pet/WCManager.h"
#include "pet/WardrobeMenager.h"
#include "rooms/RoomManager.h"
#include "scenes/SceneKit.h"
#include "scenes/colouring/ColouringScene.h"
#include "scenes/house/AdvertPanels.h"
#include "scenes/house/BedRoom.h"
#include "scenes/house/Hud.h"
#include "scenes/house/Kitchen.h"
#include "scenes/house/LevelUpPanel.h"
#include "scenes/house/LivingRoom.h"
#include "scenes/house/Pet.h"
#include "scenes/house/ShopPanel.h"
#include "scenes/house/Supermarket.h"
#include "scenes/house/WC.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// The interface sounds: the recorded clips are not part of the repository, so each is a
// short silent clip of its name.
void LoadInterfaceSounds(AudioManager& audio) {
    auto clip = [](const char* name) { return engine::AudioClip::Silent(name, 0.3f); };
    audio.Click = clip("Click");
    audio.Click1 = clip("Click1");
    audio.Swipe = clip("Swipe");
    audio.Error = clip("Error");
    audio.Confirm = clip("Confirm");
    audio.Close = clip("Close");
    audio.Next = clip("Next");
    audio.Open = clip("Open");
    audio.Congrats = clip("Congrats");
    audio.Buy = clip("Buy");
    audio.LevelUp = clip("LevelUp");
}

// One preset per room; the values place the camera in front of each room's set.
void SetCameraPresets(CameraManager& cam, GameObject* cameraObject) {
    cam.CameraMain = cameraObject;
    cam.PozicijaDnevna = {0, 1.2f, -10};
    cam.PozicijaKujna = {20, 1.2f, -6};
    cam.PozicijaWc = {40, 1.2f, -7};
    cam.PozicijaPresvlacenje = {60, 1.2f, -8};
    cam.PozicijaNjiva = {80, 5, -10};
    cam.PozicijaSuperMarket = {100, 0, -2};
    cam.RotacijaNjiva = {30, 0, 0};
}

} // namespace

void BuildHouseScene() {
    engine::Camera* camera = SceneKit::MainCamera();
    camera->transform().SetPosition({0, 1.2f, -10});
    camera->SetFieldOfView(CameraManager::kLivingRoomFov);

    const LivingRoomObjects living = BuildLivingRoom();
    const KitchenObjects kitchen = BuildKitchen();
    const WCObjects wc = BuildWC();
    const BedRoomObjects bedroom = BuildBedRoom();
    const SupermarketObjects supermarket = BuildSupermarket();
    const PetObjects pet = BuildPet();
    const HudObjects hud = BuildHud();
    const ShopPanelObjects shop = BuildShopPanel(hud.canvas);
    const AdvertPanelsObjects adverts = BuildAdvertPanels(hud.canvas);

    // The managers' object: the seventeen managers, the pet's meters beside them, and
    // the registry last, so that every manager has woken before the start-up runs.
    GameObject* gm = GameObject::Create(ObjectNames::kGameManagers);
    gm->AddComponent<DatabaseManager>();
    SetCameraPresets(gm->AddComponent<CameraManager>(), &camera->gameObject());
    gm->AddComponent<PlayManager>();
    gm->AddComponent<EatManager>();
    gm->AddComponent<WCManager>();
    gm->AddComponent<PlayerManager>();
    auto& coin = gm->AddComponent<CoinManager>();
    coin.coinDisplay = hud.coins;
    coin.coinDisplaySupermarket = supermarket.coins;
    auto& diamant = gm->AddComponent<DiamantDisplay>();
    diamant.DiamantDisplayT = hud.diamonds;
    diamant.coinDisplaySupermarket = supermarket.diamonds;
    auto& level = gm->AddComponent<LevelManager>();
    level.DnevnaIkonice = living.dnevnaIkonice;
    BuildLevelUpPanel(hud.canvas, hud.hud, level);
    gm->AddComponent<InventoryManager>();
    gm->AddComponent<InventoryManagerDzak>();
    gm->AddComponent<MixerManager>();
    gm->AddComponent<MixerFood>();
    auto& uiSource = gm->AddComponent<engine::AudioSource>();
    uiSource.SetPlayOnAwake(false);
    auto& audio = gm->AddComponent<AudioManager>();
    audio.UiAudioSource = &uiSource;
    LoadInterfaceSounds(audio);
    gm->AddComponent<PrefsManager>();
    auto& room = gm->AddComponent<RoomManager>();
    room.livingRoom = living.room;
    room.Kitchen = kitchen.room;
    room.WC = wc.room;
    room.BedRoom = bedroom.room;
    room.Supermarket = supermarket.room;
    room.ShopPanel = shop.panel;
    room.Gift = hud.gift;
    room.NapitakPare = hud.videoOffer;
    room.OdgledaoVideoPanel = adverts.videoWatched;
    room.odgledaoNapitakSpavanje = adverts.sleepWatched;
    room.InterStitial = adverts.promotion;
    room.Character = pet.character;
    room.mixer = engine::AudioMixer::Default().get();
    room.PausePosition = {0, -50, 0};
    room.LoadingBojankaCanvas = BuildColouringLoadingCanvas("LoadingBojankaCanvas", 30, false);
    gm->AddComponent<FoodShelfManager>();
    gm->AddComponent<ArrangementManager>();
    gm->AddComponent<WardrobeMenager>();
    gm->AddComponent<TimerDzak>();
    gm->AddComponent<Managers>();
}
