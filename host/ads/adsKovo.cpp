/*
 * Asks the host for banners, interstitials and rewarded videos, and turns its by-name answers into
 * changes in the house or into rewards. For a video, ShowRewardVide0 remembers the position,
 * IzAS_OdgledaoVideo accepts an answer for that position alone, and Pay sends the reward on by
 * name. IMA_rewardVideo joins the polling routine, the host's ready message and Update, which
 * shows or hides the offer. The house's objects can be reached only between SetHouse and
 * LeaveHouse, so their users check house_ first.
 */
#include "host/ads/adsKovo.h"

#include <string>

#include "base/PrefKeys.h"
#include "base/SceneIndex.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodArg.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/DeviceClock.h"
#include "host/HostCall.h"
#include "host/HostProtocol.h"
#include "host/ads/VideoRewards.h"
#include "host/l10n/TextManager.h"
#include "host/store/Purchaser.h"

using engine::GameObject;
using engine::Log;
using engine::PlayerPrefs;

namespace {
constexpr double kPollSeconds = 15.0;
constexpr float kAnalyticsAfter = 180.f;
constexpr const char* kEnglish = "local_en";

// Used both to start the routine and to register it in Methods; the two must be the same name.
constexpr const char* kPollRoutine = "ProveravajVideoKaoStoTrebalostAAAAlnooooo";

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
constexpr const char* kLogBanerceGAsi = "BanerceGAsi: ";
constexpr const char* kNoBannerFrame = "no banner frame";

int ActiveScene() { return engine::SceneManager::GetActiveScene().buildIndex; }
bool InHouse() { return ActiveScene() == SceneIndex::kHouse; }
// A null object counts as not shown, and SetShown skips it, so fields of AdvertHouse may be left
// unset.
bool Shown(const GameObject* o) { return o && o->activeInHierarchy(); }
void SetShown(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

} // namespace

void adsKovo::SetHouse(const AdvertHouse& house, const void* owner) {
    house_ = house;
    // The owner is kept only to be compared in LeaveHouse and is never dereferenced.
    houseOwner_ = owner;
}

void adsKovo::LeaveHouse(const void* owner) {
    // If a new house registers before the old one leaves, the old owner's late call must not clear
    // the new one's objects.
    if (owner != houseOwner_) return;
    house_.reset();
    houseOwner_ = nullptr;
}

// --- Class operations ------------------------------------------------------------------

void adsKovo::ShowInterstitial(const std::string& ReklamePozicija) {
    // No interstitial is requested until the first-launch key has been written.
    if (!PlayerPrefs::HasKey(PrefKeys::kFirstLaunch)) return;
    HostCall::Call(HostProtocol::kDerezedReklame, {ReklamePozicija});
}

void adsKovo::ShowBanner() {
    // Outside the house a request to show becomes a request to hide, so a banner left over from
    // the house goes away.
    if (!InHouse()) {
        HideBanner();
        return;
    }
    if (house_ && Shown(house_->shopPanel)) {
        HideBanner();
        Log::Info(kLogShop);
        return;
    }
    HostCall::Call(HostProtocol::kShowBanner, {HostProtocol::kNoValue});
}

void adsKovo::HideBanner() { HostCall::Call(HostProtocol::kHideBanner, {HostProtocol::kNoValue}); }

void adsKovo::ShowRewardVide0(const std::string& videoPozicija) {
    // The ready video is being used up, so the offer stays down until the host reports another
    // one.
    IMA_rewardVideo = false;
    Log::Info(kLogVideoShow);
    // A new request replaces an older one; only a request the host took can be paid.
    pendingVideo_.reset();
    // This method is awaited, so a failed call is reported here and leaves no position pending.
    if (HostCall::Call(HostProtocol::kShowRewardVide0, {videoPozicija})) pendingVideo_ = videoPozicija;
}

// --- Life of the one instance ----------------------------------------------------------

void adsKovo::Awake() {
    TestBanner = false;
    Banneri = 0;
    // The first instance survives scene loads, so a further copy removes itself before it can take
    // over Instance or start a second polling routine.
    if (Instance && Instance != this) {
        GameObject::Destroy(&gameObject());
        return;
    }
    Instance = this;
    pendingVideo_.reset();
    GameObject::DontDestroyOnLoad(&gameObject());
    StartCoroutine(kPollRoutine);
}

void adsKovo::OnEnable() {
    // A copy that Awake has rejected must not load the language again.
    if (Instance != this) return;
    TextManager::LoadLanguage(kEnglish);
}

void adsKovo::OnDestroy() {
    // The end of a rejected copy must leave the surviving instance and its pending video alone.
    if (Instance != this) return;
    Instance = nullptr;
    pendingVideo_.reset();
}

void adsKovo::Update() {
    if (!PlayerPrefs::HasKey(PrefKeys::kFirstLaunch) || !InHouse()) return;
    // While the living room is hidden or the shop is open, the offer keeps its last state.
    if (!house_ || !Shown(house_->livingRoom) || Shown(house_->shopPanel)) return;
    SetShown(house_->videoOffer, IMA_rewardVideo);
}

engine::Routine adsKovo::ProveravajVideoKaoStoTrebalostAAAAlnooooo() {
    for (;;) {
        // The wait comes first, so the first question goes out 15 seconds after the start, and
        // none is sent in the boot scene.
        co_await engine::Seconds(kPollSeconds);
        // A failed ask leaves the flag down for this round; the next one asks again.
        if (ActiveScene() != SceneIndex::kBoot) ImaLiVideoReward();
    }
}

void adsKovo::ImaLiVideoReward() {
    // The host answers only when a video is ready. Lowering the flag before asking makes silence
    // mean that there is none, and also hides the offer until the answer arrives.
    IMA_rewardVideo = false;
    HostCall::Call(HostProtocol::kImaLiVideoReward, {HostProtocol::kNoValue});
}

void adsKovo::FlurryFunkcija(const std::string& str) { HostCall::Call(HostProtocol::kCallFlurry, {str}); }

// --- Host answers ----------------------------------------------------------------------

void adsKovo::IzAS_statusRewardVideo(const std::string&) {
    // The flag is raised in whatever scene the answer arrives, so a video reported during a
    // mini-game can still be offered in the house until the next question. The gift is changed
    // only in the house.
    IMA_rewardVideo = true;
    if (InHouse() && house_) SetShown(house_->gift, true);
}

void adsKovo::IzAS_OdgledaoVideo(const std::string& kojivideo) {
    // Refuses answers that no request is waiting for. After a request for "Hrana", one answer
    // "Hrana" pays; a second finds nothing pending and is only logged.
    if (!pendingVideo_ || *pendingVideo_ != kojivideo) {
        Log::Info(kLogNotAsked + kojivideo);
        return;
    }
    // Cleared before paying, so a repeated message cannot pay twice.
    pendingVideo_.reset();
    // Starts from the fallback, whose null position is never compared. "MainScena" matches no row,
    // so it keeps this entry and goes out as PayWatchedVideo.
    const VideoRewards::Reward* reward = &VideoRewards::kOtherPosition;
    for (const VideoRewards::Reward& row : VideoRewards::kRewards)
        if (kojivideo == row.position) {
            reward = &row;
            break;
        }
    Pay(*reward, kojivideo);
}

// The receiver pays, by name. A house reward whose managers' object is not there finds the
// house not loaded; one that no behaviour of the object takes has no manager to pay it.
void adsKovo::Pay(const VideoRewards::Reward& reward, const std::string& position) {
    // A row without a receiver, such as GameOverArrowVideo, ends here on purpose: the video pays
    // nothing.
    if (!reward.receiver) return;
    // The default of -1 means any scene. "zaGameOver" pays only in the car game; elsewhere its
    // request is already used up and nothing is sent or logged.
    if (reward.onlyInScene >= 0 && ActiveScene() != reward.onlyInScene) return;
    // House managers need the position to choose what to pay; a mini-game's receiver gets an empty
    // argument.
    const engine::MethodArg arg = reward.house ? engine::MethodArg(position) : engine::MethodArg();
    const int reached = GameObject::SendMessageTo(reward.receiver, reward.method, arg);
    // From here on the result matters for house rewards only; a mini-game reward that reaches
    // nobody is not logged.
    if (!reward.house) return;
    if (reached < 0) VideoRewards::LogOutsideHouse(position);
    else if (reached == 0) VideoRewards::LogWithoutManager(position);
}

void adsKovo::Banerce(const std::string&) {
    engine::Animator* frame = house_ ? house_->bannerFrame : nullptr;
    // A missing frame is passed over silently here, while BanerceGAsi logs it as an error.
    if (!InHouse() || !frame) return;
    frame->SetInteger(kBanerParametar, 1);
}

void adsKovo::BanerceGAsi(const std::string&) {
    if (!InHouse()) return;
    engine::Animator* frame = house_ ? house_->bannerFrame : nullptr;
    if (!frame) {
        Log::Error(std::string(kLogBanerceGAsi) + kNoBannerFrame);
        return;
    }
    frame->Play(kBanerHidden);
    // Undoes the 1 set by Banerce, so the parameter agrees with the hidden state just played.
    frame->SetInteger(kBanerParametar, 0);
}

// --- Analytics buttons -----------------------------------------------------------------

void adsKovo::Analytics(const char* prefix) {
    // Nothing is sent until GeneralTime has passed 180. The event name ends with the build index:
    // in scene 3, "EatButton***" becomes "EatButton***3".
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

// Gives the minute of the hour in seconds, from 0 to 3540 in steps of 60, and starts again at 0
// each hour. Example: 7384 seconds are 123 whole minutes, minute 3 of the hour, so the result is
// 180.
float adsKovo::DateTimeNowInMin() const {
    const auto minuteOfHour = (engine::DeviceClock::NowSeconds() / 60) % 60;
    return static_cast<float>(minuteOfHour * 60);
}

float adsKovo::PressedTime() const { return DateTimeNowInMin(); }

void adsKovo::TimeNow() {
    Time = DateTimeNowInMin();
    PlayerPrefs::SetFloat(PrefKeys::kTimeADS, Time);
}

void adsKovo::PressedTimeFunc() { PressedTimeFloat = PressedTime(); }

// Sends the purchaser's by-name message for pack `index` (0-9) to "Ads".
void adsKovo::BuyPack(int index) {
    // Goes by name to the object rather than to a Purchaser pointer, so this class needs only the
    // message list.
    GameObject::SendMessageTo(HostProtocol::kAdsObject, Purchaser::kBuyMessages[static_cast<std::size_t>(index)]);
}

// The index ties each method to a place in Purchaser::kBuyMessages: 0 to 4 for the plain names, 5
// to 9 for those ending in d. Reordering that list would change which pack a button buys.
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
