/*
 * Exercises adsKovo against a recording host: scenes are loaded, game time is advanced, and the
 * calls sent to the host are compared with exact lists. Control runs in a round: the poll asks for
 * a reward video, the host's answer raises the static flag IMA_rewardVideo, a video request lowers
 * it and makes its position pending, and the host's report pays that position once. The flag and
 * the pending video are static, so they outlast a scene load within a test. TakeCalls() empties
 * the record, so each comparison covers only the calls since the one before.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "base/PrefKeys.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "host/ads/sakrijvidi.h"

using engine::GameObject;
using engine::Log;
using engine::PlayerPrefs;
using testkit::EventLog;

namespace adstest {
namespace {

// --- The one instance and the poll -----------------------------------------------------

TEST_F(AdsTest, FirstAdsSurvivesLoadsAndLaterCopiesDestroyThemselves) {
    Load(kBoot);
    adsKovo& first = MakeAds();
    Load(kHouse);
    adsKovo& copy = MakeAds();
    // Held weakly because the copy is destroyed during the next frame: the reference `copy`
    // dangles from then on, and only this pointer can still tell that the object is gone.
    const std::weak_ptr<int> copyAlive = copy.gameObject().lifetime();
    Frame();
    EXPECT_EQ(adsKovo::Instance, &first);
    EXPECT_EQ(GameObject::Find("Ads"), &first.gameObject());
    EXPECT_TRUE(copyAlive.expired());
    // Only the kept instance polls: one ask at 15 s.
    Seconds(15.0);
    // The list is compared whole, so a second instance still polling would show up as a second
    // call.
    EXPECT_EQ(host->TakeCalls(), (std::vector<Call>{{"ImaLiVideoReward", {""}}}));
}

TEST_F(AdsTest, PollAsksEvery15SecondsButNotInTheBootScene) {
    Load(kHouse);
    MakeAds();
    // The clock stands at 14.9 s, then 15.1 s, then 30.1 s, so each of the last two steps crosses
    // exactly one multiple of 15 and brings one ask.
    Seconds(14.9);
    EXPECT_TRUE(host->TakeCalls().empty());
    Seconds(0.2);
    EXPECT_EQ(host->TakeCalls(), (std::vector<Call>{{"ImaLiVideoReward", {""}}}));
    Seconds(15.0);
    EXPECT_EQ(Methods(), (std::vector<std::string>{"ImaLiVideoReward"}));

    // In the boot scene the poll asks nothing and leaves the flag as it is.
    Load(kBoot);
    // Raised by hand after the load. In the house the next poll would clear it, so a flag still up
    // after 31 s, time enough for two polls, shows that the boot scene skips the clearing as well
    // as the ask.
    adsKovo::IMA_rewardVideo = true;
    Seconds(31.0);
    EXPECT_TRUE(host->TakeCalls().empty());
    EXPECT_TRUE(adsKovo::IMA_rewardVideo);
}

TEST_F(AdsTest, ReadyAnswerShowsTheGiftAndTheNextPollClearsTheFlag) {
    Load(kHouse);
    MakeAds();
    Seconds(15.1);
    // The answer "1" means a video is ready. It raises the flag and also activates the gift object
    // of the house.
    Answer("IzAS_statusRewardVideo", "1");
    EXPECT_TRUE(adsKovo::IMA_rewardVideo);
    EXPECT_TRUE(house->objects.gift->activeSelf());
    // The next ask without an answer leaves the flag down.
    Seconds(15.0);
    EXPECT_FALSE(adsKovo::IMA_rewardVideo);
    // A video request clears it too.
    Answer("IzAS_statusRewardVideo", "1");
    adsKovo::ShowRewardVide0("Hrana");
    EXPECT_FALSE(adsKovo::IMA_rewardVideo);
    EXPECT_TRUE(Log::Contains("VideoShow"));
}

TEST_F(AdsTest, FailedPollIsLoggedAndThePollGoesOn) {
    Load(kHouse);
    MakeAds();
    host->FailCalls("ImaLiVideoReward", true);
    // Asks fall due at 15 s and 30 s. The host records a call even when it fails it, so two
    // recorded calls and two log lines show that the first failure did not stop the poll.
    Seconds(30.1);
    EXPECT_EQ(Methods(), (std::vector<std::string>{"ImaLiVideoReward", "ImaLiVideoReward"}));
    EXPECT_EQ(Log::Count("ImaLiVideoReward failed: "), 2u);
}

// --- The living room's watch-a-video offer ---------------------------------------------

TEST_F(AdsTest, OfferFollowsTheFlagOnlyInTheLivingRoomWithoutTheShop) {
    Load(kHouse);
    MakeAds();
    GameObject* offer = house->objects.videoOffer;

    // The flag is up, yet the offer stays hidden: until kFirstLaunch is 1 the frame update leaves
    // the offer alone.
    adsKovo::IMA_rewardVideo = true;
    Frame();
    EXPECT_FALSE(offer->activeSelf()) << "before the tutorial is done nothing changes";

    PlayerPrefs::SetInt(PrefKeys::kFirstLaunch, 1);
    Frame();
    EXPECT_TRUE(offer->activeSelf());
    adsKovo::IMA_rewardVideo = false;
    Frame();
    EXPECT_FALSE(offer->activeSelf());

    // The offer is already hidden when the shop opens, so raising the flag now would show it if
    // the shop panel did not hold it back.
    house->objects.shopPanel->SetActive(true);
    adsKovo::IMA_rewardVideo = true;
    Frame();
    EXPECT_FALSE(offer->activeSelf()) << "the shop panel holds it as it is";
    // With the shop closed again and the flag still up, only the inactive living room keeps the
    // offer from appearing.
    house->objects.shopPanel->SetActive(false);
    house->objects.livingRoom->SetActive(false);
    Frame();
    EXPECT_FALSE(offer->activeSelf()) << "outside the living room it stays as it is";
}

// --- Watched videos --------------------------------------------------------------------

struct Route {
    const char* position;
    const char* receiver;
};

class RewardRoute : public AdsTest, public ::testing::WithParamInterface<Route> {};

// The whole event list is compared, so a reward that reached a second object, or the same one
// twice, would fail the case.
TEST_P(RewardRoute, WatchedVideoReachesItsGameObjectOnly) {
    Load(kCarGame);
    MakeAds();
    WatchVideo(GetParam().position);
    EXPECT_EQ(EventLog::events(), (std::vector<std::string>{GetParam().receiver}));
}

// The position doubles as the test's name. GoogleTest takes only letters, digits and underscores
// there and needs each name to be unique, so a new position must meet both rules.
INSTANTIATE_TEST_SUITE_P(Positions, RewardRoute,
                         ::testing::Values(Route{"zaGameOver", "car"}, Route{"zaPles", "Granica"},
                                           Route{"DupliCoinsBirds", "Dupli"}, Route{"NastaviBricks", "MainCanvas"},
                                           Route{"DupliCoins2048", "GameManager"},
                                           Route{"DupliCoinsDonut", "PanelGlavni"},
                                           Route{"DupliCoinsDrawLines", "ManagerDriveLine"},
                                           Route{"DupliCoinsBubbles", "ShapesManager"},
                                           Route{"DupliCoinsTapNJump", "Canvas_ingameUI"},
                                           Route{"DupliCoinsClocks", "Canvas"}, Route{"DupliCoinsCircle", "MainMenu"}),
                         [](const auto& info) { return std::string(info.param.position); });

TEST_F(AdsTest, ReportPaysOnlyOnceAndOnlyForTheVideoAskedFor) {
    Load(kCarGame);
    MakeAds();
    // No video was requested, so the report pays nothing and its position is logged.
    Answer("IzAS_OdgledaoVideo", "DupliCoins2048");
    EXPECT_TRUE(EventLog::events().empty());
    EXPECT_TRUE(Log::Contains("video reward not asked for: DupliCoins2048"));

    // DupliCoinsBirds is pending while DupliCoins2048 is reported. The position has to match, not
    // merely some request be open.
    adsKovo::ShowRewardVide0("DupliCoinsBirds");
    Answer("IzAS_OdgledaoVideo", "DupliCoins2048");  // another position than the one asked for
    EXPECT_TRUE(EventLog::events().empty());

    // WatchVideo makes its own request before the report, so this one pays. Paying uses up the
    // pending position, which is why the repeated report adds no second event.
    WatchVideo("DupliCoins2048");
    Answer("IzAS_OdgledaoVideo", "DupliCoins2048");  // the same report again
    EXPECT_EQ(EventLog::events(), (std::vector<std::string>{"GameManager"}));

    // Off the device no request reaches the host, so no report can pay.
    engine::Application::SetIsDevice(false);
    WatchVideo("DupliCoins2048");
    // The single event is still the GameManager one from before the device was switched off.
    EXPECT_EQ(EventLog::events().size(), 1u);
    EXPECT_FALSE(adsKovo::pendingVideo().has_value());
}

TEST_F(AdsTest, FailedVideoRequestLeavesNothingPendingAndALaterReportPaysNothing) {
    Load(kCarGame);
    MakeAds();
    adsKovo::IMA_rewardVideo = true;
    // The request itself fails here. The flag must drop all the same, and the position must not
    // stay pending, or the report below would pay for a video that was never shown.
    host->FailCalls("ShowRewardVide0", true);
    adsKovo::ShowRewardVide0("DupliCoins2048");
    EXPECT_FALSE(adsKovo::IMA_rewardVideo);
    EXPECT_FALSE(adsKovo::pendingVideo().has_value());
    EXPECT_TRUE(Log::Contains("host call ShowRewardVide0 failed: "));
    Answer("IzAS_OdgledaoVideo", "DupliCoins2048");
    EXPECT_TRUE(EventLog::events().empty());
    EXPECT_TRUE(Log::Contains("video reward not asked for: DupliCoins2048"));
}

TEST_F(AdsTest, CarRewardOutsideTheCarGameDoesNothingAndDoesNotFallThrough) {
    Load(kHouse);
    MakeAds();
    // The position belongs to the car, which this scene does not have. Positions without a row of
    // their own are paid by the house as PayWatchedVideo, so an empty event list shows that
    // zaGameOver does not slide into that default.
    WatchVideo("zaGameOver");
    EXPECT_TRUE(EventLog::events().empty()) << "neither the car in the house nor the house is reached";
}

// Run in the house and outside it. In the boot scene a house position would log "video reward
// outside the house"; the missing line shows that this position is dropped before the house rules
// are tried.
TEST_F(AdsTest, TheBowGamesGameOverVideoPaysNothingInAnyScene) {
    for (int scene : {kHouse, kBoot}) {
        Load(scene);
        MakeAds();
        WatchVideo("GameOverArrowVideo");
        EXPECT_TRUE(EventLog::events().empty()) << scene;
        EXPECT_FALSE(Log::Contains("video reward outside the house")) << scene;
    }
}

// The expected event is the operation, a space and the position, for example "PayVideoFood Hrana".
// MainScena stands for the positions that have no row of their own.
struct HouseRoute {
    const char* position;
    const char* operation;
};

class HouseRewardRoute : public AdsTest, public ::testing::WithParamInterface<HouseRoute> {};

// The house pays its own rewards: each position reaches its manager's operation, with the
// position, on the managers' object; any position without a row goes to the watched panel's.
TEST_P(HouseRewardRoute, WatchedVideoReachesItsManagerWithThePosition) {
    Load(kHouse);
    MakeAds();
    WatchVideo(GetParam().position);
    EXPECT_EQ(EventLog::events(), (std::vector<std::string>{std::string(GetParam().operation) + " " + GetParam().position}));
}

INSTANTIATE_TEST_SUITE_P(Positions, HouseRewardRoute,
                         ::testing::Values(HouseRoute{"zaSpavanje", "PaySleepVideo"}, HouseRoute{"LevelVideo", "PayLevelVideo"},
                                           HouseRoute{"MaskeOdgledao", "BuyWatchVideo"}, HouseRoute{"Hrana", "PayVideoFood"},
                                           HouseRoute{"HranaUbrzaj", "PaySpeedUpVideo"},
                                           HouseRoute{"MainScena", "PayWatchedVideo"}),
                         [](const auto& info) { return std::string(info.param.position); });

TEST_F(AdsTest, HouseRewardsOutsideTheHousePayNothing) {
    Load(kBoot);
    MakeAds();
    for (const char* position : {"MainScena", "Hrana", "HranaUbrzaj", "zaSpavanje", "LevelVideo"}) {
        WatchVideo(position);
        // The position is part of the message looked for, so each one has to produce its own line;
        // an earlier position's line cannot satisfy the check.
        EXPECT_TRUE(Log::Contains(std::string("video reward outside the house: ") + position)) << position;
    }
    EXPECT_TRUE(EventLog::events().empty());
}

TEST_F(AdsTest, AHouseRewardThatNoManagerTakesIsLogged) {
    // Registers a house that holds the managers' object but no manager on it. The reward finds its
    // object and no component that takes the message, which has to be logged and not lost.
    // Registering comes before Load, which builds the scene.
    engine::SceneManager::Register(kHouse, "House", [] { GameObject::Create(HouseMessages::kObject); });
    Load(kHouse);
    MakeAds();
    WatchVideo("Hrana");
    EXPECT_TRUE(Log::Contains("video reward without its manager: Hrana"));
}

// --- Interstitials, banner, analytics --------------------------------------------------

TEST_F(AdsTest, AdvertsAreAskedForByNameOnAds) {
    Load(kHouse);
    MakeAds();
    // Without this the interstitial below would be held back, and the call list would lack its
    // Derezed_Reklame entry.
    PlayerPrefs::SetInt(PrefKeys::kFirstLaunch, 1);
    GameObject* ads = GameObject::Find("Ads");
    // SendMessage returns how many receivers took the message, so 1 shows that the method is
    // registered under this exact name on the Ads object.
    EXPECT_EQ(ads->SendMessage("ShowRewardVide0", engine::MethodArg(std::string("Hrana"))), 1);
    EXPECT_EQ(ads->SendMessage("ShowInterstitial", engine::MethodArg(std::string("KujnaLok"))), 1);
    EXPECT_EQ(ads->SendMessage("ShowBanner"), 1);
    EXPECT_EQ(ads->SendMessage("HideBanner"), 1);
    EXPECT_EQ(host->TakeCalls(), (std::vector<Call>{{"ShowRewardVide0", {"Hrana"}},
                                                    {"Derezed_Reklame", {"KujnaLok"}},
                                                    {"ShowBanner", {""}},
                                                    {"HideBanner", {""}}}));
    EXPECT_EQ(adsKovo::pendingVideo(), std::optional<std::string>("Hrana"));
}

TEST_F(AdsTest, InterstitialOnlyOnTheDeviceOnceTheTutorialIsDone) {
    // No scene is loaded and no adsKovo is made: the method is static and depends only on the
    // tutorial key and the device setting.
    adsKovo::ShowInterstitial("KujnaLok");
    EXPECT_TRUE(host->TakeCalls().empty());
    PlayerPrefs::SetInt(PrefKeys::kFirstLaunch, 1);
    adsKovo::ShowInterstitial("KujnaLok");
    EXPECT_EQ(host->TakeCalls(), (std::vector<Call>{{"Derezed_Reklame", {"KujnaLok"}}}));
    // The tutorial key is still 1, so the device setting alone stops this request.
    engine::Application::SetIsDevice(false);
    adsKovo::ShowInterstitial("KujnaLok");
    EXPECT_TRUE(host->TakeCalls().empty());
}

TEST_F(AdsTest, BannerShowsOnlyInTheHouseWithoutTheShop) {
    Load(kCarGame);
    // Outside the house a request to show turns into HideBanner, so a banner left over from the
    // house is taken down and not merely left alone.
    adsKovo::ShowBanner();
    EXPECT_EQ(host->TakeCalls(), (std::vector<Call>{{"HideBanner", {""}}}));

    Load(kHouse);
    adsKovo::ShowBanner();
    EXPECT_EQ(host->TakeCalls(), (std::vector<Call>{{"ShowBanner", {""}}}));
    EXPECT_FALSE(Log::Contains("Shop"));

    house->objects.shopPanel->SetActive(true);
    adsKovo::ShowBanner();
    EXPECT_EQ(host->TakeCalls(), (std::vector<Call>{{"HideBanner", {""}}}));
    // The house without the shop logged nothing, so the one "Shop" line comes from the call made
    // with the panel open.
    EXPECT_EQ(Log::Count("Shop"), 1u);
}

TEST_F(AdsTest, BannerReportsMoveTheFrameInTheHouseOnly) {
    Load(kHouse);
    MakeAds();
    // The button component sets "parametar" to 1, and the host's BanerceGAsi report sets it back
    // to 0, which brings the animator to its "nevidese" state.
    GameObject::Create("BanerFrame")->AddComponent<sakrijvidi>().PrikaziBaner();
    EXPECT_EQ(house->objects.bannerFrame->GetInteger("parametar"), 1);
    Answer("BanerceGAsi", "");
    EXPECT_EQ(house->objects.bannerFrame->GetInteger("parametar"), 0);
    EXPECT_EQ(house->objects.bannerFrame->GetCurrentStateName(), "nevidese");

    // A house without its frame: logged, not passed on.
    house->objects.bannerFrame = nullptr;
    house->Hand();
    Answer("BanerceGAsi", "");
    EXPECT_TRUE(Log::Contains("BanerceGAsi: no banner frame"));

    // Elsewhere the frame's buttons and the reports do nothing.
    Load(kCarGame);
    // The report sent to the house without a frame has just logged "BanerceGAsi", so the log must
    // be emptied before its absence can be checked.
    Log::Clear();
    GameObject::Create("BanerFrame")->AddComponent<sakrijvidi>().SakrijBaner();
    Answer("BanerceGAsi", "");
    EXPECT_FALSE(Log::Contains("BanerceGAsi"));
}

TEST_F(AdsTest, AnalyticsButtonsReportTheSceneOnlyAfterTheGeneralTime) {
    Load(kHouse);
    adsKovo& ads = MakeAds();
    // The limit is strict: at exactly 180 the button reports nothing, at 181 it does.
    ads.GeneralTime = 180.f;
    ads.ReklamaEat();
    EXPECT_TRUE(host->TakeCalls().empty());
    ads.GeneralTime = 181.f;
    ads.SendMessage("ReklamaEat");
    // Called directly, while the button before it went by name. Both are reported, so the first
    // report does not use up the elapsed time.
    ads.ReklamaMiniGame1();
    EXPECT_EQ(host->TakeCalls(),
              (std::vector<Call>{{"callFlurry", {"EatButton***1"}}, {"callFlurry", {"MiniGame1n***1"}}}));
}

} // namespace
} // namespace adstest
