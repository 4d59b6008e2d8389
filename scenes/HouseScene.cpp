/*
 * Builds the whole house in code, from the camera and rooms through the heads-up display to the
 * managers. Rooms, labels and panels are made first, because the managers are then given pointers
 * to them. Each component is added and then has its fields filled, so the scene is wired by plain
 * assignment with no look-up by name. The Managers component closes the sequence, and new managers
 * belong before it.
 */
#include "scenes/HouseScene.h"

#include "core/AudioManager.h"
#include "core/CameraManager.h"
#include "core/CoinManager.h"
#include "core/DatabaseManager.h"
#include "core/DiamantDisplay.h"
#include "core/LevelManager.h"
#include "core/Managers.h"
#include "core/PrefsManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "field/InventoryManagerDzak.h"
#include "host/PrikazijLocCenu.h"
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
#include "scenes/HouseLevelUp.h"
#include "scenes/SceneKit.h"
#include "scenes/colouring/ColouringScene.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// The interface sounds: the recorded clips are not part of the repository, so each is a
// short silent clip of its name.
void LoadInterfaceSounds(AudioManager& audio) {
    // Each clip lasts 0.3 seconds and carries its field's name, so a test or a log can still tell
    // the silent sounds apart.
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
    // A preset shares its x with the root that BuildRooms places: kitchen 20, toilet 40, bedroom
    // 60, supermarket 100. Moving a room means changing both places. The preset at x = 80 has no
    // root among those rooms.
    cam.PozicijaDnevna = {0, 1.2f, -10};
    cam.PozicijaKujna = {20, 1.2f, -6};
    cam.PozicijaWc = {40, 1.2f, -7};
    cam.PozicijaPresvlacenje = {60, 1.2f, -8};
    cam.PozicijaNjiva = {80, 5, -10};
    cam.PozicijaSuperMarket = {100, 0, -2};
    // The only preset with a rotation of its own; it goes with the highest camera position, y = 5.
    cam.RotacijaNjiva = {30, 0, 0};
}

// The room roots in one bundle, so that the supermarket's labels, the living room's icons and
// RoomManager all refer to the same objects.
struct Rooms {
    GameObject* living;
    GameObject* kitchen;
    GameObject* wc;
    GameObject* bedroom;
    GameObject* supermarket;
};

Rooms BuildRooms() {
    Rooms r{GameObject::Create("LivingRoom"), GameObject::Create("Kitchen"), GameObject::Create("WC"),
            GameObject::Create("BedRoom"), GameObject::Create("Supermarket")};
    // The roots stand 20 units or more apart along x, which keeps one room's set out of the next;
    // the living room is left at its default position.
    r.kitchen->transform().SetPosition({20, 0, 0});
    r.wc->transform().SetPosition({40, 0, 0});
    r.bedroom->transform().SetPosition({60, 0, 0});
    r.supermarket->transform().SetPosition({100, 0, 0});
    // Only the living room starts active, matching the place where the camera starts.
    for (GameObject* room : {r.kitchen, r.wc, r.bedroom, r.supermarket}) room->SetActive(false);
    return r;
}

} // namespace

void BuildHouseScene() {
    engine::Camera* camera = SceneKit::MainCamera();
    // The same numbers as the PozicijaDnevna preset, so the scene opens on the living room's view;
    // change the two together.
    camera->transform().SetPosition({0, 1.2f, -10});
    camera->SetFieldOfView(CameraManager::kLivingRoomFov);

    const Rooms rooms = BuildRooms();
    GameObject* pet = GameObject::Create("Character");

    // The heads-up display with the balances; the supermarket shows them on its walls.
    GameObject* hudCanvas = SceneKit::Canvas("HUDCanvas");
    // The balances and the offers hang under this element, while the full-screen panels hang
    // directly under the canvas. Hiding the element therefore hides the former and leaves the
    // panels as they are.
    GameObject* hud = SceneKit::Element("HUD", hudCanvas, {0, 0}, {1080, 1920});
    engine::Text* coins = SceneKit::Label("CoinText", hud, {-300, 880});
    engine::Text* diamonds = SceneKit::Label("DiamantText", hud, {300, 880});
    engine::TextMesh* shopCoins = SceneKit::Label3D("SupermarketCoins", rooms.supermarket);
    engine::TextMesh* shopDiamonds = SceneKit::Label3D("SupermarketDiamonds", rooms.supermarket);
    GameObject* shopPanel = SceneKit::Element("ShopPanel", hudCanvas, {0, 0}, {1080, 1920});
    // The shop's ten packs, each with its price label.
    auto& prices = shopPanel->AddComponent<PrikazijLocCenu>();
    // Holds the addresses of the separately named fields, so that the loop can fill them by index;
    // their order here decides which label each field gets.
    GameObject** labels[] = {&prices.text1, &prices.text2, &prices.text3, &prices.text4, &prices.text5,
                             &prices.text6, &prices.text7, &prices.text8, &prices.text9, &prices.text10};
    // Labels run down the panel in steps of 130: Price1 is at y = 600, Price2 at 470 and Price10
    // at 600 - 1170 = -570. The bound has to equal the length of the array above.
    for (int i = 0; i < 10; ++i)
        *labels[i] = &SceneKit::Label("Price" + std::to_string(i + 1), shopPanel, {0, 600.f - 130.f * i})->gameObject();
    shopPanel->SetActive(false);
    // The living room's offers and the panels shown after adverts, hidden until wanted.
    GameObject* gift = SceneKit::Element("Gift", hud, {400, 500}, {150, 150});
    GameObject* potionOffer = SceneKit::Element("NapitakPare", hud, {-400, 500}, {150, 150});
    GameObject* watched = SceneKit::Element("OdgledaoVideo", hudCanvas, {0, 0}, {1080, 1920});
    GameObject* sleepWatched = SceneKit::Element("odgledaoNapitakSpavanje", hudCanvas, {0, 0}, {1080, 1920});
    GameObject* promotion = SceneKit::Element("InterStitial", hudCanvas, {0, 0}, {1080, 1920});
    for (GameObject* o : {gift, potionOffer, watched, sleepWatched, promotion}) o->SetActive(false);

    // The managers' object: the seventeen managers, the pet's meters beside them, and
    // the registry last, so that every manager has woken before the start-up runs.
    GameObject* gm = GameObject::Create("GameManagers");
    gm->AddComponent<DatabaseManager>();
    // The camera is passed as its object rather than as the component, and the presets are in
    // place before the next manager is added.
    SetCameraPresets(gm->AddComponent<CameraManager>(), &camera->gameObject());
    gm->AddComponent<PlayManager>();
    gm->AddComponent<EatManager>();
    gm->AddComponent<WCManager>();
    gm->AddComponent<PlayerManager>();
    auto& coin = gm->AddComponent<CoinManager>();
    // The fields are set after AddComponent has returned, so code that runs during that call can't
    // rely on them yet. The same holds for the managers below.
    coin.coinDisplay = coins;
    // The coin balance has two displays, a flat label on the screen and a 3D text inside the
    // supermarket; the diamonds follow the same pattern.
    coin.coinDisplaySupermarket = shopCoins;
    auto& diamant = gm->AddComponent<DiamantDisplay>();
    diamant.DiamantDisplayT = diamonds;
    diamant.coinDisplaySupermarket = shopDiamonds;
    auto& level = gm->AddComponent<LevelManager>();
    // As a child of the living room these icons disappear with it when another room is entered.
    level.DnevnaIkonice = GameObject::Create("DnevnaIkonice", rooms.living);
    BuildLevelUpPanel(hudCanvas, hud, level);
    gm->AddComponent<InventoryManager>();
    gm->AddComponent<InventoryManagerDzak>();
    gm->AddComponent<MixerManager>();
    gm->AddComponent<MixerFood>();
    auto& uiSource = gm->AddComponent<engine::AudioSource>();
    // Without this the source could start by itself when the scene does; it is meant to sound only
    // on request.
    uiSource.SetPlayOnAwake(false);
    auto& audio = gm->AddComponent<AudioManager>();
    // The source has to exist before its address is stored. Both components sit on the same
    // object, so they share its lifetime.
    audio.UiAudioSource = &uiSource;
    LoadInterfaceSounds(audio);
    gm->AddComponent<PrefsManager>();
    auto& room = gm->AddComponent<RoomManager>();
    room.livingRoom = rooms.living;
    room.Kitchen = rooms.kitchen;
    room.WC = rooms.wc;
    room.BedRoom = rooms.bedroom;
    room.Supermarket = rooms.supermarket;
    room.ShopPanel = shopPanel;
    room.Gift = gift;
    room.NapitakPare = potionOffer;
    room.OdgledaoVideo = watched;
    room.odgledaoNapitakSpavanje = sleepWatched;
    room.InterStitial = promotion;
    room.Character = pet;
    // A bare pointer takes no share in ownership, so it stays valid only while something else
    // keeps the default mixer alive.
    room.mixer = engine::AudioMixer::Default().get();
    room.PausePosition = {0, -50, 0};
    // Sorting order 30 puts this canvas above HUDCanvas, which has the default order 0. It starts
    // hidden and waits inside the house until the colouring book is wanted.
    room.LoadingBojankaCanvas = BuildColouringLoadingCanvas("LoadingBojankaCanvas", 30, false);
    gm->AddComponent<FoodShelfManager>();
    gm->AddComponent<ArrangementManager>();
    gm->AddComponent<WardrobeMenager>();
    gm->AddComponent<TimerDzak>();
    gm->AddComponent<Managers>();
}
