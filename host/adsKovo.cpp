/*
 * Carries requests from the game to the host through HostCall and takes the answers back by name
 * through the method table. A polling routine lowers the ready flag and asks; the status answer
 * raises it, and Update shows the living room's offer from it. A rewarded request records its
 * position, and a watched report must match that position before a reward is paid, by a message to
 * a mini-game's object or through a house manager. This state is static, while the managers are
 * looked up again at each use because they may not have started.
 */
#include "host/adsKovo.h"

#include <algorithm>
#include <string>

#include "core/CoinManager.h"
#include "core/DatabaseManager.h"
#include "core/LevelManager.h"
#include "core/Managers.h"
#include "core/PrefKeys.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/DeviceClock.h"
#include "field/GasiPanelTime.h"
#include "field/TimerDzak.h"
#include "host/HostCall.h"
#include "host/Purchaser.h"
#include "host/TextManager.h"
#include "host/HostProtocol.h"
#include "kitchen/BuyFood.h"
#include "kitchen/InventoryManager.h"
#include "pet/ArrangementManager.h"
#include "rooms/RoomManager.h"

using engine::GameObject;
using engine::Log;
using engine::PlayerPrefs;

namespace {
// Build indexes compared with the active scene's, so they must follow the build's scene order.
constexpr int kBootScene = 0;
constexpr int kHouseScene = 1;
constexpr int kCarScene = 6;
constexpr double kPollSeconds = 15.0;
constexpr float kAnalyticsAfter = 180.f;
constexpr float kMutedVolume = -80.f;
constexpr const char* kEnglish = "local_en";

// The routine is started by this text, so Methods must register it under the same constant.
constexpr const char* kPollRoutine = "ProveravajVideoKaoStoTrebalostAAAAlnooooo";
constexpr const char* kOdgledano = "Odgledano";

// Watched-video positions and where their rewards go.
constexpr const char* kZaGameOver = "zaGameOver";
constexpr const char* kZaSpavanje = "zaSpavanje";
constexpr const char* kZaPles = "zaPles";
constexpr const char* kDupliCoinsBirds = "DupliCoinsBirds";
constexpr const char* kNastaviBricks = "NastaviBricks";
constexpr const char* kDupliCoins2048 = "DupliCoins2048";
constexpr const char* kDupliCoinsDonut = "DupliCoinsDonut";
constexpr const char* kDupliCoinsDrawLines = "DupliCoinsDrawLines";
constexpr const char* kDupliCoinsBubbles = "DupliCoinsBubbles";
constexpr const char* kDupliCoinsTapNJump = "DupliCoinsTapNJump";
constexpr const char* kDupliCoinsClocks = "DupliCoinsClocks";
constexpr const char* kDupliCoinsCircle = "DupliCoinsCircle";
constexpr const char* kLevelVideo = "LevelVideo";
constexpr const char* kMaskeOdgledao = "MaskeOdgledao";
constexpr const char* kHrana = "Hrana";
constexpr const char* kHranaUbrzaj = "HranaUbrzaj";

// The mini-games' reward receivers, by object name.
constexpr const char* kCarObject = "car";
constexpr const char* kGranicaObject = "Granica";
constexpr const char* kDupliObject = "Dupli";
constexpr const char* kMainCanvasObject = "MainCanvas";
constexpr const char* kGameManagerObject = "GameManager";
constexpr const char* kPanelGlavniObject = "PanelGlavni";
constexpr const char* kManagerDriveLineObject = "ManagerDriveLine";
constexpr const char* kShapesManagerObject = "ShapesManager";
constexpr const char* kCanvasIngameUIObject = "Canvas_ingameUI";
constexpr const char* kCanvasObject = "Canvas";
constexpr const char* kMainMenuObject = "MainMenu";

// The banner frame's animator.
constexpr const char* kBanerParametar = "parametar";
constexpr const char* kBanerHidden = "nevidese";

// Analytics button prefixes; the scene's build index follows.
constexpr const char* kHapinessPrefix = "HappynesButton***";
constexpr const char* kEatPrefix = "EatButton***";
constexpr const char* kWcPrefix = "WCButton***";
constexpr const char* kSleepPrefix = "SleepButton***";
constexpr const char* kMiniGame1Prefix = "MiniGame1n***";
constexpr const char* kMiniGame2Prefix = "MiniGame2***";
constexpr const char* kMiniGame3Prefix = "MiniGame3***";
constexpr const char* kMiniGame4Prefix = "MiniGame4***";
constexpr const char* kMiniGame5Prefix = "MiniGame5***";

constexpr const char* kLogVideoShow = "VideoShow";
constexpr const char* kLogShop = "Shop";
constexpr const char* kLogNotAsked = "video reward not asked for: ";
constexpr const char* kLogOutsideHouse = "video reward outside the house: ";
constexpr const char* kLogNoManager = "video reward without its manager: ";
constexpr const char* kLogUnknownFood = "video food not in the catalogue: ";
constexpr const char* kLogNoPlot = "video speed-up for no plot: ";
constexpr const char* kLogBanerceGAsi = "BanerceGAsi: ";
constexpr const char* kNoBannerFrame = "no banner frame";

int ActiveScene() { return engine::SceneManager::GetActiveScene().buildIndex; }
bool InHouse() { return ActiveScene() == kHouseScene; }
// An active object under an inactive parent counts as not shown.
bool Shown(const GameObject* o) { return o && o->activeInHierarchy(); }
// Null is accepted, so a reference left unset in the scene skips its own step and not the rest of
// the reward.
void SetShown(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}
// Silences through the mixer's master volume, and does nothing when the room has no mixer.
void Mute(RoomManager& room) {
    if (room.mixer) room.mixer->SetFloat(engine::AudioMixer::kMasterVolume, kMutedVolume);
}
void ParkPet(RoomManager& room) {
    if (room.Character) room.Character->transform().SetPosition(room.PausePosition);
}
bool InCatalogue(const DatabaseManager& catalogue, const std::string& food) {
    const FoodList& foods = catalogue.allFoodList;
    // List entries may be null, so each is tested before its ID is compared.
    return std::any_of(foods.begin(), foods.end(), [&](const auto& f) { return f && f->ID == food; });
}

// One row of the watched-video table: a receiver object for "Odgledano", or a reward of
// the manager's own.
struct RewardRow {
    const char* position;
    const char* receiver;
    // A row sets either receiver or pay. The table loop looks at receiver first and then calls pay
    // unchecked, so a row with neither would call through a null member pointer.
    void (adsKovo::*pay)();
};

} // namespace

// --- Class operations ------------------------------------------------------------------

void adsKovo::ShowInterstitial(const std::string& ReklamePozicija) {
    // The key's presence is tested, not its value, so even a stored 0 lets interstitials through.
    if (!PlayerPrefs::HasKey(PrefKeys::kFirstLaunch)) return;
    HostCall::Call(HostProtocol::kDerezedReklame, {ReklamePozicija});
}

void adsKovo::ShowBanner() {
    if (!InHouse()) {
        // Hides instead of just returning, so that a banner still up from the house does not stay
        // over another scene.
        HideBanner();
        return;
    }
    // With no started room controller the shop cannot be checked, and the banner is asked for.
    if (const RoomManager* room = IfStarted(Managers::Room); room && Shown(room->ShopPanel)) {
        HideBanner();
        Log::Info(kLogShop);
        return;
    }
    HostCall::Call(HostProtocol::kShowBanner, {HostProtocol::kNoValue});
}

void adsKovo::HideBanner() { HostCall::Call(HostProtocol::kHideBanner, {HostProtocol::kNoValue}); }

void adsKovo::ShowRewardVide0(const std::string& videoPozicija) {
    // The offer that Update drives from this flag goes away at once, and stays away until the flag
    // is raised again.
    IMA_rewardVideo = false;
    Log::Info(kLogVideoShow);
    // A new request replaces an older one; only a request the host took can be paid.
    pendingVideo_.reset();
    // When the call returns false nothing is pending, so a later watched report for this position
    // is logged and not paid.
    if (HostCall::Call(HostProtocol::kShowRewardVide0, {videoPozicija})) pendingVideo_ = videoPozicija;
}

// --- Life of the one instance ----------------------------------------------------------

void adsKovo::Awake() {
    // These two are cleared before the duplicate check, so even an object about to be destroyed
    // resets them.
    TestBanner = false;
    Banneri = 0;
    // A second "Ads" object removes itself and returns before StartCoroutine, so the first one
    // stays in charge and its poll is not doubled.
    if (Instance && Instance != this) {
        GameObject::Destroy(&gameObject());
        return;
    }
    Instance = this;
    // The pending position is static and could outlast an earlier instance; a new one starts with
    // no request to pay.
    pendingVideo_.reset();
    GameObject::DontDestroyOnLoad(&gameObject());
    StartCoroutine(kPollRoutine);
}

void adsKovo::OnEnable() {
    // Keeps a duplicate that Awake turned away from loading the language again.
    if (Instance != this) return;
    TextManager::LoadLanguage(kEnglish);
}

void adsKovo::OnDestroy() {
    // A duplicate's destruction must not clear the live instance or the request it is waiting on.
    if (Instance != this) return;
    Instance = nullptr;
    pendingVideo_.reset();
}

void adsKovo::Update() {
    if (!PlayerPrefs::HasKey(PrefKeys::kFirstLaunch) || !InHouse()) return;
    RoomManager* room = IfStarted(Managers::Room);
    // Outside the living room, or with the shop open, the offer object is left as it was and not
    // hidden; the flag takes effect again once these conditions hold.
    if (!room || !Shown(room->livingRoom) || Shown(room->ShopPanel)) return;
    SetShown(room->NapitakPare, IMA_rewardVideo);
}

engine::Routine adsKovo::ProveravajVideoKaoStoTrebalostAAAAlnooooo() {
    for (;;) {
        // The wait comes first, so the first ask goes out no sooner than 15 s after Awake. A round
        // that falls in the boot scene asks nothing and leaves the flag alone, and the loop goes
        // on.
        co_await engine::Seconds(kPollSeconds);
        // A failed ask leaves the flag down for this round; the next one asks again.
        if (ActiveScene() != kBootScene) ImaLiVideoReward();
    }
}

void adsKovo::ImaLiVideoReward() {
    // Lowered before the ask, so a host that stays silent reads as no video. Lowering it
    // afterwards could wipe out an answer that came quickly.
    IMA_rewardVideo = false;
    HostCall::Call(HostProtocol::kImaLiVideoReward, {HostProtocol::kNoValue});
}

void adsKovo::FlurryFunkcija(const std::string& str) { HostCall::Call(HostProtocol::kCallFlurry, {str}); }

// --- Host answers ----------------------------------------------------------------------

void adsKovo::IzAS_statusRewardVideo(const std::string&) {
    // The argument is ignored: the arrival of this message is what means ready. The flag is raised
    // in any scene, the gift only in the house.
    IMA_rewardVideo = true;
    if (RoomManager* room = IfStarted(Managers::Room); InHouse() && room) SetShown(room->Gift, true);
}

void adsKovo::IzAS_OdgledaoVideo(const std::string& kojivideo) {
    // The text must match exactly. A report for another position leaves the pending request in
    // place, so its own report can still be paid.
    if (!pendingVideo_ || *pendingVideo_ != kojivideo) {
        Log::Info(kLogNotAsked + kojivideo);
        return;
    }
    // Cleared before paying, so one request pays at most once: after a request for "Hrana", the
    // first "Hrana" report goes on to the table and a second one is logged as not asked for.
    pendingVideo_.reset();
    // Tried in this order; the first position that matches pays, and any other position
    // gets the house's video-watched panel.
    static constexpr RewardRow kRewards[] = {
        {kZaGameOver, nullptr, &adsKovo::PayCar},
        {kZaSpavanje, nullptr, &adsKovo::PaySpavanje},
        {kZaPles, kGranicaObject, nullptr},
        {kDupliCoinsBirds, kDupliObject, nullptr},
        {kNastaviBricks, kMainCanvasObject, nullptr},
        {kDupliCoins2048, kGameManagerObject, nullptr},
        {kDupliCoinsDonut, kPanelGlavniObject, nullptr},
        {kDupliCoinsDrawLines, kManagerDriveLineObject, nullptr},
        {kDupliCoinsBubbles, kShapesManagerObject, nullptr},
        {kDupliCoinsTapNJump, kCanvasIngameUIObject, nullptr},
        {kDupliCoinsClocks, kCanvasObject, nullptr},
        {kDupliCoinsCircle, kMainMenuObject, nullptr},
        {kLevelVideo, nullptr, &adsKovo::PayLevel},
        {kMaskeOdgledao, nullptr, &adsKovo::PayMaske},
        {kHrana, nullptr, &adsKovo::PayHrana},
        {kHranaUbrzaj, nullptr, &adsKovo::PayUbrzaj},
    };
    for (const RewardRow& row : kRewards) {
        if (kojivideo != row.position) continue;
        // For "zaPles" the third row matches and "Odgledano" goes to the object "Granica".
        // "LevelVideo" has no receiver, so PayLevel runs on this instance.
        if (row.receiver) GameObject::SendMessageTo(row.receiver, kOdgledano);
        else (this->*row.pay)();
        return;
    }
    PayHouse(kojivideo);
}

void adsKovo::Banerce(const std::string&) {
    const RoomManager* room = IfStarted(Managers::Room);
    // A missing frame is passed over silently here, while BanerceGAsi logs it.
    if (!InHouse() || !room || !room->Baner) return;
    // Pairs with the 0 that BanerceGAsi sets on the same animator parameter.
    room->Baner->SetInteger(kBanerParametar, 1);
}

void adsKovo::BanerceGAsi(const std::string&) {
    if (!InHouse()) return;
    const RoomManager* room = IfStarted(Managers::Room);
    if (!room || !room->Baner) {
        Log::Error(std::string(kLogBanerceGAsi) + kNoBannerFrame);
        return;
    }
    // Play goes to the hidden state directly. The parameter is set back as well, since the 1 left
    // by Banerce would otherwise remain in the animator.
    room->Baner->Play(kBanerHidden);
    room->Baner->SetInteger(kBanerParametar, 0);
}

// --- Rewards ---------------------------------------------------------------------------

void adsKovo::PayCar() {
    // In another scene the report is dropped without a log line, and since the request was cleared
    // before this call, it cannot be paid later.
    if (ActiveScene() == kCarScene) GameObject::SendMessageTo(kCarObject, kOdgledano);
}

void adsKovo::PaySpavanje() {
    // The log call returns nothing, so returning it from a void method logs and leaves in one
    // statement. The other house rewards use the same form.
    if (!InHouse()) return Log::Info(std::string(kLogOutsideHouse) + kZaSpavanje);
    RoomManager* room = IfStarted(Managers::Room);
    if (!room) return Log::Info(std::string(kLogNoManager) + kZaSpavanje);
    Mute(*room);
    SetShown(room->odgledaoNapitakSpavanje, true);
    ParkPet(*room);
    // No preference is set in this method; the save writes out what other code has set so far.
    PlayerPrefs::Save();
}

void adsKovo::PayLevel() {
    if (!InHouse()) return Log::Info(std::string(kLogOutsideHouse) + kLevelVideo);
    LevelManager* level = IfStarted(Managers::Level);
    if (!level) return Log::Info(std::string(kLogNoManager) + kLevelVideo);
    // The manager's own calls run first and the canvas is hidden last, so they do their work
    // before it goes inactive.
    level->OdgledaoVideo();
    level->ExitFunkcija();
    level->ExitLevelUpSplash();
    SetShown(level->levelUpCanvas, false);
}

void adsKovo::PayMaske() {
    if (!InHouse()) return Log::Info(std::string(kLogOutsideHouse) + kMaskeOdgledao);
    ArrangementManager* arrangement = IfStarted(Managers::Arrangement);
    // The house scene can be active while its manager is not available, so the two cases are
    // checked and logged separately.
    if (!arrangement) return Log::Info(std::string(kLogNoManager) + kMaskeOdgledao);
    arrangement->BuyWatchVideo();
}

void adsKovo::PayHrana() {
    if (!InHouse()) return Log::Info(std::string(kLogOutsideHouse) + kHrana);
    InventoryManager* inventory = IfStarted(Managers::Inventory);
    const DatabaseManager* catalogue = IfStarted(Managers::Database);
    if (!inventory || !catalogue) return Log::Info(std::string(kLogNoManager) + kHrana);
    // The position says only that a food was earned. Which one is read from BuyFood when the
    // report arrives, so that value has to last from the request to the payment.
    const std::string& food = BuyFood::GledajVideo;
    // An empty or unknown id stops here, before it can enter the inventory.
    if (food.empty() || !InCatalogue(*catalogue, food)) return Log::Info(kLogUnknownFood + food);
    inventory->AddItem(food);
}

void adsKovo::PayUbrzaj() {
    if (!InHouse()) return Log::Info(std::string(kLogOutsideHouse) + kHranaUbrzaj);
    TimerDzak* timer = IfStarted(Managers::DzakTimer);
    if (!timer) return Log::Info(std::string(kLogNoManager) + kHranaUbrzaj);
    // The plot also comes from shared state read at payment time. When Ubrzaj returns false, the
    // panels stay as they are and nothing is saved.
    if (!timer->Ubrzaj(GasiPanelTime::VremeReklama))
        return Log::Info(kLogNoPlot + std::to_string(GasiPanelTime::VremeReklama));
    timer->SakrijPanele();
    PlayerPrefs::Save();
}

void adsKovo::PayHouse(const std::string& position) {
    if (!InHouse()) return Log::Info(kLogOutsideHouse + position);
    // The balance written is the coin manager's: one that has not read the saved coins
    // would write its empty value over them.
    RoomManager* room = IfStarted(Managers::Room);
    const CoinManager* coin = IfStarted(Managers::Coin);
    // Both managers are checked before anything changes, so a refusal leaves the gift, the pet,
    // the sound and the saved coins untouched.
    if (!room || !coin) return Log::Info(kLogNoManager + position);
    // Takes back the gift that the status answer put up.
    SetShown(room->Gift, false);
    ParkPet(*room);
    Mute(*room);
    // Writes the balance as it stands; no coins are added here.
    PlayerPrefs::SetInt(PrefKeys::kCoins, coin->value);
    PlayerPrefs::Save();
    // The video-watched panel, over the muted house.
    SetShown(room->OdgledaoVideo, true);
}

// --- Analytics buttons -----------------------------------------------------------------

void adsKovo::Analytics(const char* prefix) {
    // Exactly 180 does not report yet. Past it, the eat button in the house sends "EatButton***1",
    // the prefix followed by build index 1.
    if (GeneralTime > kAnalyticsAfter) FlurryFunkcija(prefix + std::to_string(ActiveScene()));
}

void adsKovo::ReklamaHapiness() { Analytics(kHapinessPrefix); }
void adsKovo::ReklamaEat() { Analytics(kEatPrefix); }
void adsKovo::ReklamaWc() { Analytics(kWcPrefix); }
void adsKovo::ReklamaSleep() { Analytics(kSleepPrefix); }
void adsKovo::ReklamaMiniGame1() { Analytics(kMiniGame1Prefix); }
void adsKovo::ReklamaMiniGame2() { Analytics(kMiniGame2Prefix); }
void adsKovo::ReklamaMiniGame3() { Analytics(kMiniGame3Prefix); }
void adsKovo::ReklamaMiniGame4() { Analytics(kMiniGame4Prefix); }
void adsKovo::ReklamaMiniGame5() { Analytics(kMiniGame5Prefix); }

// --- Test hooks and clocks without callers ---------------------------------------------

void adsKovo::ImaVideoTest() { IMA_rewardVideo = true; }

float adsKovo::DateTimeNowInMin() const {
    // Gives the whole minutes of the current hour, expressed in seconds. A clock of 3725 s is 62
    // minutes, 2 past the hour, so the result is 120. It climbs in steps of 60 up to 3540 and
    // drops to 0 when the hour turns, so two readings can be compared only within one hour.
    const auto minuteOfHour = (engine::DeviceClock::NowSeconds() / 60) % 60;
    return static_cast<float>(minuteOfHour * 60);
}

float adsKovo::PressedTime() const { return DateTimeNowInMin(); }

void adsKovo::TimeNow() {
    Time = DateTimeNowInMin();
    // Kept in the preferences too, unlike the reading that PressedTimeFunc takes, which stays in
    // its field.
    PlayerPrefs::SetFloat(PrefKeys::kTimeADS, Time);
}

void adsKovo::PressedTimeFunc() { PressedTimeFloat = PressedTime(); }

// Sends the purchaser's by-name message for pack `index` (0-9) to "Ads".
void adsKovo::BuyPack(int index) {
    // The index is not checked, so callers must keep to 0-9.
    GameObject::SendMessageTo(HostProtocol::kAdsObject, Purchaser::kBuyMessages[static_cast<std::size_t>(index)]);
}

// The number passed is a place in the purchaser's message table, not an amount. Names ending in
// "d" sit five places after their plain twins: Buy5000 sends message 3 and Buy5000d message 8.
// Reordering that table would change what these buttons buy.
void adsKovo::Buy1000() { BuyPack(0); }
void adsKovo::Buy2000() { BuyPack(1); }
void adsKovo::Buy4000() { BuyPack(2); }
void adsKovo::Buy5000() { BuyPack(3); }
void adsKovo::Buy10000() { BuyPack(4); }
void adsKovo::Buy1000d() { BuyPack(5); }
void adsKovo::Buy2000d() { BuyPack(6); }
void adsKovo::Buy4000d() { BuyPack(7); }
void adsKovo::Buy5000d() { BuyPack(8); }
void adsKovo::Buy10000d() { BuyPack(9); }

const engine::MethodTable& adsKovo::Methods() const {
    // Built at the first call and shared by all instances, on top of the base class's entries. The
    // host's answers are registered under HostProtocol constants, two of which sakrijvidi also
    // sends, so a spelling changes in one place. Renaming a method in C++ leaves its text here
    // unchanged, and by-name callers depend on that text.
    static const engine::MethodTable table = engine::MethodTable::Of<adsKovo>(Behaviour::Methods())
        .AddRoutine(kPollRoutine, &adsKovo::ProveravajVideoKaoStoTrebalostAAAAlnooooo)
        .Add("ShowInterstitial", &adsKovo::ShowInterstitial)
        .Add("ShowBanner", &adsKovo::ShowBanner)
        .Add("HideBanner", &adsKovo::HideBanner)
        .Add("ShowRewardVide0", &adsKovo::ShowRewardVide0)
        .Add("Buy1000", &adsKovo::Buy1000)
        .Add("Buy2000", &adsKovo::Buy2000)
        .Add("Buy4000", &adsKovo::Buy4000)
        .Add("Buy5000", &adsKovo::Buy5000)
        .Add("Buy10000", &adsKovo::Buy10000)
        .Add("Buy1000d", &adsKovo::Buy1000d)
        .Add("Buy2000d", &adsKovo::Buy2000d)
        .Add("Buy4000d", &adsKovo::Buy4000d)
        .Add("Buy5000d", &adsKovo::Buy5000d)
        .Add("Buy10000d", &adsKovo::Buy10000d)
        .Add(HostProtocol::kIzAS_statusRewardVideo, &adsKovo::IzAS_statusRewardVideo)
        .Add(HostProtocol::kIzAS_OdgledaoVideo, &adsKovo::IzAS_OdgledaoVideo)
        .Add(HostProtocol::kBanerce, &adsKovo::Banerce)
        .Add(HostProtocol::kBanerceGAsi, &adsKovo::BanerceGAsi)
        .Add("ReklamaHapiness", &adsKovo::ReklamaHapiness)
        .Add("ReklamaEat", &adsKovo::ReklamaEat)
        .Add("ReklamaWc", &adsKovo::ReklamaWc)
        .Add("ReklamaSleep", &adsKovo::ReklamaSleep)
        .Add("ReklamaMiniGame1", &adsKovo::ReklamaMiniGame1)
        .Add("ReklamaMiniGame2", &adsKovo::ReklamaMiniGame2)
        .Add("ReklamaMiniGame3", &adsKovo::ReklamaMiniGame3)
        .Add("ReklamaMiniGame4", &adsKovo::ReklamaMiniGame4)
        .Add("ReklamaMiniGame5", &adsKovo::ReklamaMiniGame5)
        .Add("ImaVideoTest", &adsKovo::ImaVideoTest)
        .Add("TimeNow", &adsKovo::TimeNow)
        .Add("PressedTimeFunc", &adsKovo::PressedTimeFunc)
        .Add("FlurryFunkcija", &adsKovo::FlurryFunkcija);
    return table;
}
