/*
 * Assembles the whole house scene in a single pass. The room, panel and pet builders run first and
 * return structs of pointers; the managers are then added to one shared object, and the pointers
 * are copied into their fields. Buttons and toggles reach the managers by method name through that
 * shared object, so the sender need not know which component answers. A last group, from the
 * bathroom to the living-room wiring, is built afterwards because it reads values and components
 * set up before it. The order of the steps is therefore part of the design.
 */
#include "scenes/house/AdvertPanels.h"

#include "base/DatabaseManager.h"
#include "base/ObjectNames.h"
#include "core/AudioManager.h"
#include "core/CameraManager.h"
#include "core/CoinManager.h"
#include "core/devtools/FpsDisplay.h"
#include "core/devtools/TakeScreenshot.h"
#include "core/devtools/takeScreenShot.h"
#include "core/DiamantDisplay.h"
#include "core/LevelManager.h"
#include "core/Managers.h"
#include "core/PrefsManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "field/InventoryManagerDzak.h"
#include "field/TimerDzak.h"
#include "kitchen/FoodShelfManager.h"
#include "kitchen/InventoryManager.h"
#include "kitchen/MixerFood.h"
#include "kitchen/MixerManager.h"
#include "pet/ArrangementManager.h"
#include "pet/CharacterSoundPlayer.h"
#include "pet/EatManager.h"
#include "pet/PlayManager.h"
#include "pet/PlayerManager.h"
#include "pet/WCManager.h"
#include "pet/WardrobeMenager.h"
#include "rooms/RoomManager.h"
#include "rooms/Ui.h"
#include "rooms/taps/DoorTap.h"
#include "rooms/taps/closewarderobeandarangmant.h"
#include "scenes/SceneKit.h"
#include "scenes/colouring/ColouringScene.h"
#include "scenes/house/AgeRoom.h"
#include "scenes/house/Bathroom.h"
#include "scenes/house/BedRoom.h"
#include "scenes/house/Covers.h"
#include "scenes/house/Decorations.h"
#include "scenes/house/DressingRoom.h"
#include "scenes/house/Field.h"
#include "scenes/house/FieldPlots.h"
#include "scenes/house/HouseScene.h"
#include "scenes/house/Hud.h"
#include "scenes/house/Island.h"
#include "scenes/house/Kitchen.h"
#include "scenes/house/MixerPanel.h"
#include "scenes/house/LevelUpPanel.h"
#include "scenes/house/LikeSharePanel.h"
#include "scenes/house/LivingRoom.h"
#include "scenes/house/MiniGamesRoom.h"
#include "scenes/house/MixerRoom.h"
#include "scenes/house/PausePanel.h"
#include "scenes/house/Pet.h"
#include "scenes/house/PetLook.h"
#include "scenes/house/RatePanel.h"
#include "scenes/house/Rewards.h"
#include "scenes/house/SackShelf.h"
#include "scenes/house/SettingsRoom.h"
#include "scenes/house/ShopPanel.h"
#include "scenes/house/Supermarket.h"
#include "scenes/house/TutorialHints.h"
#include "scenes/house/Voice.h"
#include "scenes/house/WC.h"
#include "scenes/house/Wardrobe.h"
#include "scenes/house/Wheel.h"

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
    // The x values follow the rooms' places: living room 0, kitchen 20, toilet 40, dressing room
    // 60, field 80 and supermarket 100. Moving a room means moving its preset and the pet's spot
    // with it.
    cam.PozicijaDnevna = {0, 1.2f, -10};
    cam.PozicijaKujna = {20, 1.2f, -6};
    cam.PozicijaWc = {40, 1.2f, -7};
    cam.PozicijaPresvlacenje = {60, 1.2f, -8};
    cam.PozicijaNjiva = {80, 5, -10};
    cam.PozicijaSuperMarket = {100, 0, -2};
    // The field is the one room given a turn here: its camera stands higher, at y 5, and is tilted
    // 30 degrees about x.
    cam.RotacijaNjiva = {30, 0, 0};
}

// The pet's spots, turns and sizes in each room, before the camera of that room.
void SetPetSpots(RoomManager& room) {
    // Fifty units below the living-room spot, well away from the room sets, which are laid out
    // along x.
    room.PausePosition = {0, -50, 0};
    room.CharacterLivingRoomPostion = {0, -1.2f, 0};
    room.CharacterLivingRoomRotation = {0, 180, 0};
    room.NormalScale = {1, 1, 1};
    // The kitchen has two spots that share one turn and one scale; they differ by 0.5 in x and 0.3
    // in y.
    room.CharacterKitchenPostionMala = {20, -1.6f, 1};
    room.CharacterKitchenPostion = {20.5f, -1.3f, 1};
    room.CharacterKitchenRotation = {0, 170, 0};
    room.KitchenScale = {0.8f, 0.8f, 0.8f};
    room.CharacterWCPostion = {40, -1.2f, 0};
    room.CharacterWCRotation = {0, 160, 0};
    room.KadaScale = {0.9f, 0.9f, 0.9f};
    room.CharacterWCPostionToilet = {41, -0.6f, 0.5f};
    room.CharacterWCRotationToilet = {0, 200, 0};
    room.WcToiletScale = {0.85f, 0.85f, 0.85f};
    // The bedroom breaks the row along x: its spot lies about 52 units back on z, so it cannot be
    // derived from the 20-unit spacing of the others.
    room.CharacterBedRoomPostion = {-2.45f, -1.12f, -52.13f};
    room.CharacterBedRoomRotation = {0, 180, 0};
    room.CharacterSuperMarketPosition = {100, -1, 2};
    room.CharacterPresvlacenjePos = {60, -1.2f, 0};
    room.CharacterPresvlacenjeRot = {0, 180, 0};
    room.CharacterPresvlacenjeScala = {0.7f, 0.7f, 0.7f};
}

// The room's sounds: the recorded clips are not part of the repository, so each is a short
// silent clip of its field's name.
void SetRoomSounds(RoomManager& room, engine::AudioSource& source) {
    auto clip = [](const char* name) { return engine::AudioClip::Silent(name, 0.3f); };
    // This source stands on an object of its own, apart from the interface source on the managers'
    // object, so room sounds and button clicks do not share a source.
    room.GlobalAudioSource = &source;
    room.MaleUrinating = clip("MaleUrinating");
    room.toiletFlush = clip("toiletFlush");
    room.ShowerCurtainClose = clip("ShowerCurtainClose");
    room.NexTRoom = clip("NexTRoom");
    room.NextItem = clip("NextItem");
    room.Klik1 = clip("Klik1");
}

// A need meter on its slider and label, falling a point every 30 s.
void SetMeter(NeedMeter& meter, engine::Slider* slider, engine::Text* text) {
    // Works on the NeedMeter part that the play, eat and toilet managers have in common, so the
    // three are set up alike. At a point every 30 s, a full meter of 100 lasts 3000 s, or 50
    // minutes.
    meter.slid = slider;
    meter.percentageText = text;
    meter.decSpeed = 30.f;
}

// A button that sends `method` to the managers' object.
void Bind(engine::Button* button, GameObject* managers, const char* method) {
    // A null button is skipped, so an absent button costs only its own action. The method is given
    // as text, which the compiler cannot check: renaming a manager's method means changing the
    // text here too.
    if (button) button->onClick.AddListener(managers, method);
}

// The living room's pan, its doors, the settings icon and the modes' close.
void WireLivingRoom(const LivingRoomObjects& living, const SettingsRoomObjects& settings, const HudObjects& hud,
                    GameObject* camera) {
    // Both doors get the same camera object that the camera manager holds, so they move the one
    // view the player sees.
    living.bedroomDoor->CameraMrda = camera;
    living.toiletDoor->CameraMrda = camera;
    // The icon arrives without a button, so one is added here; the message goes to the settings
    // room's object, not to the managers.
    living.SettingsIkonicaDnevna->AddComponent<engine::Button>().onClick.AddListener(settings.room, "OpenSet");
    engine::Button* close = SceneKit::Button("closewarderobeandarangmant", hud.hud, {0, -700});
    // The component goes on the button's own object because "Close" is sent there; on another
    // object the message would not find it.
    close->gameObject().AddComponent<closewarderobeandarangmant>();
    close->onClick.AddListener(&close->gameObject(), "Close");
    close->gameObject().SetActive(false);  // the modes show it
}

// The desktop's frame-rate label and screenshot keys, never on the phone.
void BuildDevTools() {
    // Leaves before anything is created, so a device build gets neither the object nor its
    // components.
    if (engine::Application::isDevice()) return;
    GameObject* tools = GameObject::Create("DevTools");
    tools->AddComponent<FpsDisplay>();
    tools->AddComponent<takeScreenShot>();
    tools->AddComponent<TakeScreenshot>();
}

} // namespace

// Runs in four stages: rooms and panels, managers, wiring of the room controller, then the parts
// that need finished managers. The structs are local, so after the return the objects are
// reachable only through the scene and the fields filled here.
void BuildHouseScene() {
    engine::Camera* camera = SceneKit::MainCamera();
    // Equal to the living-room preset set further down, so the first view matches the one the
    // camera manager later returns to.
    camera->transform().SetPosition({0, 1.2f, -10});
    camera->SetFieldOfView(CameraManager::kLivingRoomFov);

    const LivingRoomObjects living = BuildLivingRoom();
    const KitchenObjects kitchen = BuildKitchen();
    const WCObjects wc = BuildWC();
    const BedRoomObjects bedroom = BuildBedRoom();
    const SupermarketObjects supermarket = BuildSupermarket();
    const DressingRoomObjects dressing = BuildDressingRoom();
    const SettingsRoomObjects settings = BuildSettingsRoom();
    // Needs the living room's icon, so the living room has to be built before it.
    const MiniGamesRoomObjects miniGames = BuildMiniGamesRoom(living.MiniGameIconica);
    const AgeRoomObjects age = BuildAgeRoom();
    const FieldObjects field = BuildField();
    const MixerRoomObjects mixerRoom = BuildMixerRoom();
    const IslandObjects island = BuildIsland();
    const PetObjects pet = BuildPet();
    const HudObjects hud = BuildHud();
    // This panel and the ones after it hang from the heads-up display's canvas, which must already
    // exist.
    const ShopPanelObjects shop = BuildShopPanel(hud.canvas);
    const AdvertPanelsObjects adverts = BuildAdvertPanels(hud.canvas);
    const RatePanelObjects rate = BuildRatePanel(hud.canvas);
    const LikeSharePanelObjects likeShare = BuildLikeSharePanel(hud.canvas);
    const PausePanelObjects pause = BuildPausePanel(hud.canvas);
    const TutorialHintsObjects hints = BuildTutorialHints(hud.canvas);
    const CoversObjects covers = BuildCovers(hud.canvas);
    auto& roomSource = GameObject::Create("GlobalAudioSource")->AddComponent<engine::AudioSource>();
    roomSource.SetPlayOnAwake(false);
    // Puts the plots into the room made by BuildField above; the field's hidden root hides them as
    // well.
    const FieldPlotsObjects fieldPlots = BuildFieldPlots(field.room);
    const SackShelfObjects sackShelf = BuildSackShelf(supermarket.room);
    BuildRewards(living.room, hud.canvas);
    // The wheel is given the "video watched" panel, the same object the room controller receives
    // below.
    BuildWheel(adverts.videoWatched);

    // The managers' object: the seventeen managers, the pet's meters beside them, and
    // the registry last, so that every manager has woken before the start-up runs. The room
    // controller stands before the inventories: leaving the house, it writes them before the
    // sack inventory reloads itself.
    GameObject* gm = GameObject::Create(ObjectNames::kGameManagers);
    gm->AddComponent<DatabaseManager>();
    // Sets the presets as soon as the manager exists; the bathroom builder reads the toilet preset
    // back from it near the end.
    SetCameraPresets(gm->AddComponent<CameraManager>(), &camera->gameObject());
    SetMeter(gm->AddComponent<PlayManager>(), hud.playSlider, hud.playText);
    auto& eat = gm->AddComponent<EatManager>();
    SetMeter(eat, hud.eatSlider, hud.eatText);
    // Set on the eat meter alone; the play and toilet meters keep their own default.
    eat.incSpeed = 0.1f;
    SetMeter(gm->AddComponent<WCManager>(), hud.wcSlider, hud.wcText);
    auto& player = gm->AddComponent<PlayerManager>();
    player.anim = pet.anim;
    player.eatCollider = pet.eatCollider;
    // The player manager and the room controller get the same default mixer, so a volume set by
    // one is heard by the other.
    player.mixer = engine::AudioMixer::Default().get();
    auto& coin = gm->AddComponent<CoinManager>();
    // Two labels for one balance, one on the heads-up display and one in the supermarket; the
    // diamonds below are paired in the same way.
    coin.coinDisplay = hud.coins;
    coin.coinDisplaySupermarket = supermarket.coins;
    auto& diamant = gm->AddComponent<DiamantDisplay>();
    diamant.DiamantDisplayT = hud.diamonds;
    diamant.coinDisplaySupermarket = supermarket.diamonds;
    auto& level = gm->AddComponent<LevelManager>();
    level.DnevnaIkonice = living.dnevnaIkonice;
    level.BedRoom = bedroom.room;
    // Comes after the level manager has its icons and bedroom, and hands the manager on to the
    // panel's builder.
    BuildLevelUpPanel(hud.canvas, hud.hud, level);
    // Only the component is added here; its many fields are filled further down. The reference is
    // still used after more components join the object, so the engine must keep a component at a
    // fixed address.
    auto& room = gm->AddComponent<RoomManager>();
    // The inventory manager is added while the arguments are evaluated, so it exists before
    // BuildPlates begins. It also takes its place on the object after the room controller.
    BuildPlates(kitchen, gm->AddComponent<InventoryManager>(), pet.eatCollider);
    auto& sacks = gm->AddComponent<InventoryManagerDzak>();
    sacks.GoToNjiva = sackShelf.goToField;
    auto& mixerManager = gm->AddComponent<MixerManager>();
    // The mixer manager is created in the statement before, not inside this call, because the
    // order in which a call's arguments are evaluated is not fixed.
    BuildMixerPanel(mixerRoom.room, mixerManager, gm->AddComponent<MixerFood>());
    auto& uiSource = gm->AddComponent<engine::AudioSource>();
    uiSource.SetPlayOnAwake(false);
    auto& audio = gm->AddComponent<AudioManager>();
    audio.UiAudioSource = &uiSource;
    LoadInterfaceSounds(audio);
    gm->AddComponent<PrefsManager>();
    auto& shelf = gm->AddComponent<FoodShelfManager>();
    // The clouds belong to the field but are driven from the shelf, so they cross from one room's
    // struct to another room's manager.
    shelf.OblakSemena = fieldPlots.seedCloud;
    shelf.OblakSrp = fieldPlots.sickleCloud;
    shelf.Njiva = sackShelf.shelf;
    shelf.Fruits = sackShelf.fruits;
    shelf.Vegetables = sackShelf.vegetables;
    BuildShelves(supermarket.room, shelf);
    gm->AddComponent<ArrangementManager>();
    gm->AddComponent<WardrobeMenager>();
    // The timer is added here, but the sack inventory is the one created earlier; both get lists
    // that match the field's plots and bench.
    WireFieldPlots(fieldPlots, gm->AddComponent<TimerDzak>(), sacks, sackShelf.slots);
    WireShop(gm->AddComponent<Ui>(), shop, hud.hud, nullptr, nullptr);
    gm->AddComponent<Managers>();

    // The rooms.
    room.livingRoom = living.room;
    room.Kitchen = kitchen.room;
    room.WC = wc.room;
    room.BedRoom = bedroom.room;
    room.Supermarket = supermarket.room;
    room.Presvlacenje1 = dressing.room;
    room.SettingsSoba = settings.room;
    room.FloatNotifBar = settings.FloatNotifBar;
    // Each toggle is wired twice: its pointer goes to the manager that keeps it, and its change
    // event goes to the managers' object by name. Dropping either half leaves a switch that is
    // drawn but out of step with the setting.
    player.Mikrofon = settings.Mikrofon;
    settings.Mikrofon->onValueChanged.AddListener(gm, "ToggleMikrofon");
    player.isSoundOn = settings.isSoundOn;
    settings.isSoundOn->onValueChanged.AddListener(gm, "ToggleZvuk");
    room._PushNotif = settings.pushNotif;
    settings.pushNotif->onValueChanged.AddListener(gm, "TogglePushNotif");
    room._FloatNotif = settings.floatNotif;
    settings.floatNotif->onValueChanged.AddListener(gm, "ToggleFloatNotif");
    room.zlatniciShare = settings.zlatniciShare;
    room.zlatniciLike = settings.zlatniciLike;
    // The text is the method's name exactly as the receiver spells it, so its odd spelling must
    // not be tidied on this side alone.
    Bind(settings.share, gm, "share_Adroid");
    Bind(settings.like, gm, "Like");
    Bind(settings.openRate, gm, "OtvoriRate");
    room.MiniGamesSoba = miniGames.room;
    room.AgeGeneratorSoba = age.room;
    room.Age = age.Age;
    // The same room the plots were built into, so showing it shows the bench, the sickle and the
    // plots together.
    room.NjivaObject = field.room;
    room.NjivaCanvas = field.NjivaCanvas;
    room.SrpCanvas = field.SrpCanvas;
    // Despite the name, this field takes the mixer room's object, not the MixerFood component
    // added to the managers' object.
    room.MixerFood = mixerRoom.room;
    room.TutorijalOstrvo = island.room;
    // What the rooms hold.
    room.MiniGameIconica = living.MiniGameIconica;
    room.GarderobaIkonica = living.GarderobaIkonica;
    room.ReklamaIkonicaDnevna = living.ReklamaIkonicaDnevna;
    room.SettingsIkonicaDnevna = living.SettingsIkonicaDnevna;
    room.BojankaIconica = living.BojankaIconica;
    room.PresvlacenjeIkonica = living.PresvlacenjeIkonica;
    room.SenkaLeva = living.SenkaLeva;
    room.SenkaDesna = living.SenkaDesna;
    room.Play1 = living.Play1;
    room.Zbun = living.Zbun;
    room.WatchVideoLiving = living.WatchVideoLiving;
    room.SleepPotion = living.SleepPotion;
    room.KolajderZvuk = living.KolajderZvuk;
    room.Hrana1 = kitchen.Hrana1;
    room.Hrana2 = kitchen.Hrana2;
    room.Hrana3 = kitchen.Hrana3;
    room.PozicijalevoKujna = kitchen.PozicijalevoKujna;
    room.PozicijadesnoKujna = kitchen.PozicijadesnoKujna;
    room.PozicijacentarKujna = kitchen.PozicijacentarKujna;
    room.FriziderIkonicaKujna = kitchen.FriziderIkonicaKujna;
    room.ReklamaIkonicaKujna = kitchen.ReklamaIkonicaKujna;
    room.GoToMixerIconica = kitchen.GoToMixerIconica;
    // The shower-room object stored here is also given to the pet's sound player below, so both
    // act on one object.
    room.Vrata = wc.Vrata;
    room.Shower = wc.Shower;
    room.ShowerWc = wc.ShowerWc;
    room.CanvasWC = wc.CanvasWC;
    room.KofaTutorijal = wc.KofaTutorijal;
    room.Sundjer = wc.Sundjer;
    room.ReklamaIkonicaWc = wc.ReklamaIkonicaWc;
    // The heads-up display and the main buttons.
    room.HUD = hud.hud;
    room.HudCanvas = hud.canvas;
    room.PlayPercantage = hud.PlayPercantage;
    room.EatPercantage = hud.EatPercantage;
    room.WcPercantage = hud.WcPercantage;
    room.levelIcon = hud.levelIcon;
    room.PlayIcon = hud.PlayIcon;
    room.EatIcon = hud.EatIcon;
    room.WcIcon = hud.WcIcon;
    room.SleepIcon = hud.SleepIcon;
    room.Volume = hud.Volume;
    room.CoinsIcon = hud.CoinsIcon;
    room.ArrangeIcon = hud.ArrangeIcon;
    room.WarderobeIcon = hud.WarderobeIcon;
    room.ButonsMain = hud.ButonsMain;
    room.PlayButton = hud.PlayButton;
    room.EatButton = hud.EatButton;
    room.WcButton = hud.WcButton;
    room.SleepButton = hud.SleepButton;
    // The four main buttons send the room changes to the managers' object.
    Bind(hud.PlayButton, gm, "goToLivingRoom");
    Bind(hud.EatButton, gm, "goToKitchen");
    Bind(hud.WcButton, gm, "goToWC");
    Bind(hud.SleepButton, gm, "goToBedRoom");
    // Both objects were hidden by BuildHud, so they stay unseen until something activates them.
    room.Gift = hud.gift;
    room.NapitakPare = hud.videoOffer;
    // The panels and covers.
    room.ShopPanel = shop.panel;
    room.OdgledaoVideoPanel = adverts.videoWatched;
    room.odgledaoNapitakSpavanje = adverts.sleepWatched;
    room.InterStitial = adverts.promotion;
    room.rateMenu = rate.rateMenu;
    Bind(rate.rate, gm, "Rate");
    Bind(rate.later, gm, "RateLater");
    Bind(rate.dontRate, gm, "DontRate");
    room.PareLikeShare = likeShare.PareLikeShare;
    room.kolkoDiamonds = likeShare.kolkoDiamonds;
    Bind(likeShare.close, gm, "ClosePareDaje");
    room.QuitPanel = pause.QuitPanel;
    Bind(pause.NoQuit, gm, "NoQuit");
    Bind(pause.Quit, gm, "Quit");
    room.SkipButton = hints.SkipButton;
    // The hint struct holds the object, while Bind wants its button, so the component is fetched
    // first; a null result would be skipped by Bind.
    Bind(hints.SkipButton->GetComponent<engine::Button>(), gm, "Skip");
    room.PrstWc = hints.PrstWc;
    room.PrstEat = hints.PrstEat;
    room.PrstPlay = hints.PrstPlay;
    room.PrstMaziSe = hints.PrstMaziSe;
    room.PlusPrst = hints.PlusPrst;
    room.TutorijalMuzika = hints.TutorijalMuzika;
    room.Splash = covers.Splash;
    room.ShowLoading = covers.ShowLoading;
    room.Crno = covers.Crno;
    room.LoadingRunnerPanel = covers.LoadingRunnerPanel;
    room.LoadingRunner = covers.LoadingRunner;
    room.MiniGameLoader = covers.MiniGameLoader;
    room.PanelGotovaHrana = covers.PanelGotovaHrana;
    // This cover comes from the colouring scene's builder instead of BuildCovers, so a change to
    // its look belongs there.
    room.LoadingBojankaCanvas = BuildColouringLoadingCanvas("LoadingBojankaCanvas", 30, false);
    // The pet.
    room.Character = pet.character;
    room.headCollider = pet.headCollider;
    room.footCollider = pet.footCollider;
    room.footCollider2 = pet.footCollider2;
    room.playCollider = pet.playCollider;
    // This collider now has three holders: the player manager, the kitchen plates and the room
    // controller. Replacing it means updating each of them.
    room.eatCollider = pet.eatCollider;
    pet.sounds->Vrata = wc.Vrata;
    pet.sounds->Belotry = hints.Belotry;
    pet.sounds->BeloTutorijal = hints.BeloTutorijal;
    // Has to run before the bathroom is built below, because that call reads CharacterWCPostion;
    // without it the foam would be placed without the spot {40, -1.2, 0}.
    SetPetSpots(room);
    room.mixer = engine::AudioMixer::Default().get();
    SetRoomSounds(room, roomSource);

    // The bathroom, the voice and the wardrobe, built after the managers' object.
    const BathroomObjects bath =
        BuildBathroom(wc, pet, gm->GetComponent<CameraManager>()->PozicijaWc, room.CharacterWCPostion);
    // Filled only now, since the foam colliders come into being with the bathroom.
    room.SapunLista = bath.foamColliders;
    BuildVoice();
    // The wardrobe manager is dereferenced without a test, which relies on its having been added
    // above.
    auto& wardrobe = *gm->GetComponent<WardrobeMenager>();
    BuildWardrobe(hud.canvas, hud, pet, living, kitchen, *gm->GetComponent<ArrangementManager>(), wardrobe, room);
    // Reads the wardrobe's eye fields, so it stays after BuildWardrobe, which is given that same
    // manager to work on.
    BuildPetLook(pet, wardrobe.leftEye, wardrobe.rightEye);
    BuildDecorations(living);
    WireLivingRoom(living, settings, hud, &camera->gameObject());
    BuildDevTools();
}
