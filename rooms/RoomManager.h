#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/IGameManager.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
class AnimatorController;
class AsyncOperation;
class AudioClip;
class AudioMixer;
class AudioSource;
class Button;
class Image;
class SphereCollider;
class Text;
class Toggle;
}
class adsKovo;
class InstantiateItems;

// The room controller of the house, on "GameManagers" (Managers::Room). The house is a set
// of room objects in one scene, and the controller decides which of them is shown: each
// room entry moves the pet to the room's spot with its scale and state, applies the room's
// camera preset, asks for the room's interstitial and shows or hides the banner, switches
// the main buttons, the pet's touch colliders and the room icons, refills the kitchen plates
// and the sack slots, and stores the open room under "lastLoadedRoom". A room or panel is
// current while its object is shown; other code tests these objects before it reacts.
//
// Its work is spread by concern: the room entries (RoomManagerEntries.cpp), the toilet visit
// (RoomManagerToilet.cpp), the back key, pause, quit and focus (RoomManagerBackKey.cpp), the
// start-up and the saved room (RoomManagerSavedRoom.cpp), the advert returns
// (RoomManagerAdverts.cpp), the tutorial's steps (RoomManagerTutorial.cpp) and the room
// extras (RoomManagerExtras.cpp); the shared operations are in RoomManager.cpp.
//
// Log lines: "OVDEPRODJE" (the bedroom entered), "OVDEEE", "NijeUWc", "OVDEEE1" (the
// toilet room entered from another room, or again), "OVDEEEEEEEEEEE!!!!" (the pause panel
// closed on the field), "Prebaci li?" (the living room restored under the pause panel).
class RoomManager : public engine::Behaviour, public IGameManager {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;
    using Vector3 = engine::Vector3;
    using Object = engine::GameObject*;

    // The rooms; the value is what "lastLoadedRoom" stores.
    enum class Rooms : std::int32_t {
        LivingRoom = 0,
        Kitchen = 1,
        WC = 2,
        BedRoom = 3,
        Supermarket = 4,
        Presvlacenje = 5,
        Settings = 6,
        MiniGames = 7,
        AgeGenerator = 8,
        Muzika = 9,
        Njiva = 10,
        MixerFood = 11,
        MopsTrci = 12,
    };

    RoomManager();

    ManagerStatus status() const override { return status_; }
    void Startup() override;

    // The creation step, the starting step, each frame, focus, leaving the house.
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDisable() override;
    void OnDestroy() override;

    // --- Fields, in their declared order (scene objects set in the scene) ---------------
    std::vector<engine::SphereCollider*> SapunLista;  // the foam balls' colliders
    Object NapitakPare = nullptr;                     // the living room's potion offer for a video
    Object SenkaLeva = nullptr;
    Object SenkaDesna = nullptr;
    Object TutorijalMuzika = nullptr;
    Object ShopPanel = nullptr;
    Object WatchVideoLiving = nullptr;
    Object MiniGameLoader = nullptr;
    Object PanelGotovaHrana = nullptr;
    Object LoadingRunnerPanel = nullptr;  // the runner's loading panel, with its bar
    engine::Image* LoadingRunner = nullptr;
    Object GoToMixerIconica = nullptr;
    Object LoadingBojankaCanvas = nullptr;  // the colouring book's loading screen (its loader enters scene 10)
    Object PlayPercantage = nullptr;        // the need percentages: child 0 holds the text
    Object EatPercantage = nullptr;
    Object WcPercantage = nullptr;
    Object Zbun = nullptr;
    Object MixerFood = nullptr;  // the cooking-mixer room
    Object NjivaObject = nullptr;
    Object NjivaCanvas = nullptr;
    Object SrpCanvas = nullptr;
    Object FloatNotifBar = nullptr;
    std::string FloatIma;
    Object NapitakSpavanje = nullptr;
    Object KolajderZvuk = nullptr;
    Object Shower = nullptr;
    engine::Animator* Vrata = nullptr;  // the toilet room's door: "otvara", "zatvara"
    Object SkipButton = nullptr;
    Object BojankaIconica = nullptr;
    Object PlusPrst = nullptr;
    Object PrstMaziSe = nullptr;
    Object PrstPlay = nullptr;
    Object PrstEat = nullptr;
    Object PrstWc = nullptr;
    Object MiniGameIconica = nullptr;
    Object GarderobaIkonica = nullptr;
    Object ReklamaIkonicaDnevna = nullptr;
    Object SettingsIkonicaDnevna = nullptr;
    Object ReklamaIkonicaKujna = nullptr;
    Object FriziderIkonicaKujna = nullptr;
    Object ReklamaIkonicaWc = nullptr;
    Object levelIcon = nullptr;
    Object PlayIcon = nullptr;
    Object EatIcon = nullptr;
    Object WcIcon = nullptr;
    Object SleepIcon = nullptr;
    Object TutorijalOstrvo = nullptr;
    int TutorijalKorak = 0;  // the tutorial's step, 0 to 7
    int GotovTutorijal = 0;  // 1 once the tutorial is done
    Object KofaTutorijal = nullptr;
    Object Sundjer = nullptr;
    Object ShowLoading = nullptr;  // cover while the house opens after a return scene
    Object Splash = nullptr;       // cover while the house opens after the boot scene
    Object PozicijadesnoKujna = nullptr;
    Object PozicijalevoKujna = nullptr;
    Object PozicijacentarKujna = nullptr;
    Object Hrana1 = nullptr;  // the kitchen plates' food: a plate shows one while its mesh renders
    Object Hrana2 = nullptr;
    Object Hrana3 = nullptr;
    engine::AudioMixer* mixer = nullptr;
    std::vector<Object> Sapunica1;  // the foam balls the last DestroyFoam found
    Object InterStitial = nullptr;  // the in-game promotion panel
    Object Age = nullptr;
    Object odgledaoNapitakSpavanje = nullptr;
    Object PresvlacenjeIkonica = nullptr;
    Object Presvlacenje1 = nullptr;  // the dressing room
    Object ButonsMain = nullptr;     // the bar of main need buttons
    // The pause panel was opened by the back key: room entries leave the pet, buttons and
    // saved room alone meanwhile.
    bool OpenPause = false;
    Object SleepPotion = nullptr;
    Object QuitPanel = nullptr;  // the pause and quit panel
    Object Gift = nullptr;
    int WcBrojac = 0;  // 0 and 1 in turn with each toilet visit
    adsKovo* ads = nullptr;
    InstantiateItems* Ins = nullptr;
    // Read by the arrangement mode; the living room, kitchen, toilet and supermarket clear it.
    bool isInBedRoom = false;
    Object Character = nullptr;  // the pet
    Object Volume = nullptr;
    Object CoinsIcon = nullptr;
    Vector3 PausePosition{};  // where the pet is parked behind full-screen panels
    Vector3 CharacterLivingRoomPostion{};
    Vector3 CharacterKitchenPostionMala{};  // level 5 or below
    Vector3 CharacterKitchenPostion{};      // above level 5
    Vector3 CharacterWCPostion{};
    Vector3 CharacterWCPostionToilet{};
    Vector3 CharacterBedRoomPostion{};
    Vector3 CharacterSuperMarketPosition{};
    Vector3 CharacterBathPosition{}, SminkanjePosition{};
    // The side-room pose: dressing room, mini-games room, field, age room.
    Vector3 CharacterPresvlacenjeScala{1, 1, 1};
    Vector3 CharacterPresvlacenjePos{};
    Vector3 CharacterPresvlacenjeRot{};
    Vector3 CharacterLiv2Scala{}, CharacterLiv2Pos{}, CharacterLiv2Rot{}, Kada2Pozicija{};
    Vector3 CharacterLivingRoomRotation{};
    Vector3 CharacterKitchenRotation{};
    Vector3 CharacterWCRotation{};
    Vector3 CharacterWCRotationToilet{};
    Vector3 CharacterBedRoomRotation{};
    Vector3 BathRotation{}, SminkanjeRotation{}, Kada2Rotacija{}, MalaLili{};
    Vector3 NormalScale{1, 1, 1};
    Vector3 BadScale{1, 1, 1};
    Vector3 KadaScale{1, 1, 1};
    Vector3 WcToiletScale{1, 1, 1};
    Vector3 Kada2Scala{1, 1, 1};
    Vector3 KitchenScale{1, 1, 1};
    Object livingRoom = nullptr;
    Object Kitchen = nullptr;
    Object BedRoom = nullptr;
    Object WC = nullptr;
    Object AgeGeneratorSoba = nullptr;
    Object SettingsSoba = nullptr;
    Object MiniGamesSoba = nullptr;
    Object Supermarket = nullptr;
    Object HUD = nullptr;
    engine::AudioSource* GlobalAudioSource = nullptr;  // the room's sound source
    Clip MaleUrinating;
    Clip toiletFlush;
    Clip ShowerCurtainClose;
    Clip NexTRoom;
    Clip NextItem;
    Object currentArrangementCanvas = nullptr;
    Object playCollider = nullptr;
    Object eatCollider = nullptr;
    Object headCollider = nullptr;
    Object footCollider = nullptr;
    Object footCollider2 = nullptr;
    Object Crno = nullptr;  // dark cover, shown at focus regain while the pet sleeps
    Rooms lastLoadedRoom = Rooms::LivingRoom;
    std::shared_ptr<const engine::AnimatorController> _anim;  // the pet's machine at start; not read
    Object ArrangeIcon = nullptr;
    Object WarderobeIcon = nullptr;
    Object Play1 = nullptr;  // the living room's play object
    // A toilet visit has put the pet on the toilet and its exit has not run yet.
    bool uWcJe = false;
    engine::Button* PlayButton = nullptr;
    engine::Button* SleepButton = nullptr;
    engine::Button* EatButton = nullptr;
    engine::Button* WcButton = nullptr;
    bool InBedRoom = false;
    int _canQuit = 0;
    Object HudCanvas = nullptr;
    int Age1 = 0;  // "ChildMode": 1 is child mode
    Object Baner1 = nullptr, Baner2 = nullptr, Baner3 = nullptr;
    engine::Animator* Baner = nullptr;  // the banner frame, driven by the adverts
    Clip Klik1;
    Object OdgledaoVideoPanel = nullptr;  // shown after a rewarded video
    std::string PushNotif, FloatNotif;    // "true" or "false"
    engine::Toggle* _PushNotif = nullptr;
    engine::Toggle* _FloatNotif = nullptr;
    Object ShowerWc = nullptr;
    Object CanvasWC = nullptr;
    Object rateMenu = nullptr;
    std::shared_ptr<engine::AsyncOperation> async;
    int shareDiam = 5;
    int likeDiam = 9;
    Object zlatniciLike = nullptr, zlatniciShare = nullptr, PareLikeShare = nullptr;
    engine::Text* kolkoDiamonds = nullptr;
    int brojacWc = 0;  // the toilet animation: 1 and 2 in turn after the first visit
    std::shared_ptr<engine::AsyncOperation> async1;  // the runner's background load

    // --- Room entries ---------------------------------------------------------------
    void goToLivingRoom();
    void goToKitchen();
    void goToBedRoom();
    // Enters the toilet room and starts or ends a toilet visit.
    void goToWC();
    void goToSupermarket();
    void goToPresvlacenje();
    // The settings room, 0.1 s later ("WaithSettings1").
    void gotoSettings();
    void gotoMiniGames();
    void GoToNJiva();
    void gotoFoodMixer();
    // The colouring book's loading screen (its loader enters scene 10).
    void GoToBojanka();
    // Starts loading the endless runner behind its loading panel.
    void GoTORunner1();

    // --- The saved room -------------------------------------------------------------
    // Reopens the saved room, or the tutorial's step while the tutorial runs; gives the pet
    // its state machine, "Tutorial" or "Character 2".
    void LoadLastRoom();
    engine::Routine LoadLastRoom1(float time);
    void SaveLastRoom();
    engine::Routine Sacekaj();

    // --- Shared operations ----------------------------------------------------------
    void VratiPoz();
    void HranaVrati();
    void DestroyFoam();
    void DestroyBubbles();
    void DestroyZEf();
    void NextItem_func();
    void PlayDugme();
    void EatDugme();
    void WcDugme();
    engine::Routine PaliSviProcenti();
    engine::Routine PaliPlay();
    engine::Routine EatPlay();
    engine::Routine WcPlay();
    engine::Routine PomeriCharacter();
    engine::Routine WaithSettings1();

    // --- The toilet visit -----------------------------------------------------------
    engine::Routine gotoWCS(float time);
    engine::Routine OterajNapred();
    engine::Routine UWCJE();
    engine::Routine SminkanjeGo(float Vremence);

    // --- Back key, pause and quit ---------------------------------------------------
    // Once per frame: the back key's pause or close rule.
    void ButtonFunctions();
    void NoQuit();
    void Quit();
    engine::Routine GasiShopPanel();
    engine::Routine ClosePresvlacenje();
    engine::Routine GoToLivingRoom1();
    engine::Routine WaithMiniGames();
    engine::Routine WaithSettings();
    engine::Routine WaithSupermarket(float time);
    engine::Routine CloseBuy(float time);
    engine::Routine CloseNovcici(float time);
    engine::Routine CloseNovcici1(float time);

    // --- Advert returns -------------------------------------------------------------
    // The video-watched panel: shown over the muted house.
    void OdgledaoVideo();
    void CloseVideoKraj();
    engine::Routine Closer();
    // The promotion panel's close (by its button, by name from the panel).
    void CloseInterStitial();
    // The back key's close of the promotion panel.
    engine::Routine CloseInterstitial1();
    engine::Routine ZvukPali();
    // Rewarded videos paid in the house (the advert manager sends them by name; each
    // passes VideoRewards::Payable first): the sleep drink's video, and any position that
    // has no reward of its own, which saves the coins and opens the video-watched panel.
    void PaySleepVideo();
    void PayWatchedVideo(const std::string& position);
    // The promotion icons' opening of the promotion panel: not during a toilet visit.
    void OpenInterStitial();

    // --- Room extras (RoomManagerExtras.cpp) -----------------------------------------
    // The rate prompt: asked at each creation (RatePromptCheck), opened by its button.
    void OtvoriRate();
    void Rate();
    void RateLater();
    void DontRate();
    // Share and like: their diamonds are credited at the tap, once per install, in the
    // same write as "shared" / "liked"; the routines only show the reward.
    void share_Adroid();
    void Like();
    engine::Routine DajCoinsShare();
    engine::Routine DajCoinsLike();
    void ClosePareDaje();
    void TestDajCoins();
    // The gift poll, for the whole life of the house.
    engine::Routine CheckGift();
    // The loader's pending entrance, outside the bedroom.
    void MaseInterstitial();
    // The sleep drink's video panel closed.
    void CloseSpavanje();
    // The settings room's notification toggles: a toggle that is on means "false".
    void ToggleFloatNotif();
    void TogglePushNotif();

    // --- The first-run tutorial (RoomManagerTutorial.cpp) -----------------------------
    // The steps: 0 the age question, 1 the island with the parachute, 2 the arrival in the
    // living room, 3 the toilet, 4 the kitchen (one purchase, one meal), 5 after the meal,
    // 6 stroking; no step leads to 7. The tutorial runs while "firstLaunch" is absent.
    // Re-enters the current step (the restore calls it while the tutorial runs); a step
    // outside 0-6 starts the tutorial again at the age question.
    void TutorijalMainFunc();
    void Korak0();
    // The island; the age question's answer calls it.
    void Korak1();
    // The arrival; the parachute's last event calls it.
    void Korak2();
    // Steps 3 to 7 as the restore re-enters them (their live entries are the rooms'
    // entries and the pet's cues).
    void Korak3();
    void Korak4();
    void Korak5();
    void Korak6();
    void Korak7();
    // Shows the age question room.
    void goToAge();
    // The supermarket entry of food and sack drags: the tutorial's own until its one
    // purchase is made, then nothing until the tutorial ends, then the plain entry.
    void goToSupermarketTutorijal();
    // The Skip button: the tutorial ends at once, in the living room with the meters at 50.
    void Skip();
    // The step only moves forward: a higher `step` is taken, and stored under "TutKorak"
    // when `store`; a lower or equal one changes nothing.
    void AdvanceTutorial(int step, bool store);

    const engine::MethodTable& Methods() const override;

    // Names of routines started by name.
    static constexpr const char* kOterajNapred = "OterajNapred";

private:
    // The pet's animator, or none.
    static engine::Animator* Pet();
    static void PetPlays(const std::string& state);
    static bool PetAwake();
    static bool ToiletVisit();
    static bool TutorialDone();
    static bool ArrangementOn();
    static bool WardrobeOn();
    static bool LevelUpShown();
    static void Show(Object o, bool shown);
    static bool Shown(const engine::GameObject* o);
    static void Enable(engine::Button* b, bool on);
    void Buttons(bool play, bool sleep, bool wc, bool eat);
    void PlaceCharacter(const Vector3& position, const Vector3& rotation);
    void PetScale(const Vector3& scale);
    void SideRoomPose();
    void PetColliders(bool play, bool head, bool foot, bool foot2, bool eat);
    void PlayRoomSound(const Clip& clip);
    void Mute();
    void ParkPet();
    void DetachPet();
    void ReadChildMode();
    void StopOterajNapred();
    void HideRooms(std::initializer_list<Object> rooms);
    void BannerUnlessShop();
    // The restore; at a focus regain the shown bedroom, settings room or mixer decides.
    void Restore(bool atFocus);
    void RestoreRoom(int stored);
    // Room extras.
    void RatePromptCheck();
    void ShowRatePrompt();
    // Credits `diamonds` and marks `key` in one write, unless `key` is already set; true
    // when paid.
    bool PayOnce(const char* key, int diamonds, Object mark);
    engine::Routine ShowReward();
    const engine::MethodTable& ExtrasMethods() const;
    void FocusLost();
    void FocusRegained();
    void StepRunnerBar();
    bool Pause();
    bool CloseRule();
    // The pet's machine from the app's resources; one that cannot be loaded (logged by the
    // loader) leaves the pet with the one it has.
    static void GivePetMachine(const char* name);
    // What both supermarket entries end with: the banner and the plus hint hidden, the room
    // sound, the pet at its spot, the supermarket shown and saved, its sack slots refilled.
    void ShowSupermarket();
    // No kitchen plate shows a food.
    bool PlatesEmpty() const;
    // The tutorial's steps after the meal (5 to 7), which share their meters and room.
    void LivingRoomStep(int step);
    // A toilet visit in progress ends here, with no flush and no return to the toilet.
    void EndToiletVisit();

    ManagerStatus status_ = ManagerStatus::Shutdown;
};
