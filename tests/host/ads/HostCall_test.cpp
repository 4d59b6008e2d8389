#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "engine/core/Log.h"
#include "host/HostCall.h"
#include "host/HostProtocol.h"

namespace adstest {
namespace {

using HostCallTest = AdsTest;

TEST_F(HostCallTest, CallsAndQueriesReachTheHostOnlyOnTheDevice) {
    host->SetIntAnswer("GetCurrentNativeBrightnes", 70);
    host->SetBoolAnswer("CheckIfThereIsFacebookApp", true);

    engine::Application::SetIsDevice(false);
    EXPECT_FALSE(HostCall::Call(HostProtocol::kVibrate));
    EXPECT_EQ(HostCall::CallInt(HostProtocol::kGetCurrentNativeBrightnes, {HostProtocol::kQuery}, -1), -1);
    EXPECT_TRUE(HostCall::CallBool(HostProtocol::kCheckIfThereIsFacebookApp, {HostProtocol::kQuery}, true));
    // The colouring book's picture shares too: nothing goes out off the device.
    for (const char* share : {HostProtocol::kShareMore, HostProtocol::kShareOnInstagram, HostProtocol::kShareOnFacebook})
        EXPECT_FALSE(HostCall::Call(share, {"slika3"}));
    EXPECT_TRUE(host->TakeCalls().empty());

    engine::Application::SetIsDevice(true);
    EXPECT_TRUE(HostCall::Call(HostProtocol::kVibrate));
    EXPECT_EQ(HostCall::CallInt(HostProtocol::kGetCurrentNativeBrightnes, {HostProtocol::kQuery}, -1), 70);
    EXPECT_TRUE(HostCall::CallBool(HostProtocol::kCheckIfThereIsFacebookApp, {HostProtocol::kQuery}));
    HostCall::Call(HostProtocol::kSandNotification, HostProtocol::SandNotificationArgs(3600, "Gladan sam"));
    HostCall::Call(HostProtocol::kSetBrightness, HostProtocol::SetBrightnessArgs(50));
    EXPECT_EQ(host->TakeCalls(), (std::vector<Call>{{"Vibrate", {""}},
                                                    {"GetCurrentNativeBrightnes", {"Q"}},
                                                    {"CheckIfThereIsFacebookApp", {"Q"}},
                                                    {"SandNotification", {"3600", "-", "Gladan sam"}},
                                                    {"SetBrightness", {"50"}}}));
}

// What a failing call means depends on whether the game waits for its answer.
TEST_F(HostCallTest, ToldCallsFailQuietlyOnceAndAwaitedOnesReportTheirFailure) {
    for (const char* method : {"Vibrate", "HideBanner", "ShowRewardVide0", "prikaziContinue", "GetCurrentNativeBrightnes",
                               "CheckIfThereIsInstagramApp"})
        host->FailCalls(method, true);
    // Told: the game goes on as if the host had taken it; logged once per method.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(HostCall::Call(HostProtocol::kVibrate));
        adsKovo::HideBanner();
    }
    EXPECT_EQ(engine::Log::Count("host call Vibrate failed: "), 1u);
    EXPECT_EQ(engine::Log::Count("host call HideBanner failed: "), 1u);
    EXPECT_TRUE(engine::Log::Contains("; going on without it"));
    // Awaited: the caller hears of it, every time; a query gives its off-device value.
    EXPECT_FALSE(HostCall::Call(HostProtocol::kShowRewardVide0, {"Hrana"}));
    EXPECT_FALSE(HostCall::Call(HostProtocol::kPrikaziContinue));
    EXPECT_FALSE(HostCall::Call(HostProtocol::kPrikaziContinue));
    EXPECT_EQ(engine::Log::Count("host call prikaziContinue failed: "), 2u);
    EXPECT_EQ(HostCall::CallInt(HostProtocol::kGetCurrentNativeBrightnes, {HostProtocol::kQuery}, -1), -1);
    EXPECT_TRUE(HostCall::CallBool(HostProtocol::kCheckIfThereIsInstagramApp, {HostProtocol::kQuery}, true));
    EXPECT_EQ(host->TakeCalls().size(), 11u) << "each failed call was still made";

    // A new host starts with a clean slate: its first failure of a method is logged again.
    auto other = std::make_shared<engine::StandInHost>(engine::StandInHost::Mode::Manual);
    other->FailCalls("Vibrate", true);
    engine::HostActivity::SetCurrent(other);
    HostCall::Call(HostProtocol::kVibrate);
    EXPECT_EQ(engine::Log::Count("host call Vibrate failed: "), 2u);
}

TEST(HostProtocolKinds, EveryMethodIsToldOrAwaited) {
    for (const char* told : {"Derezed_Reklame", "ShowBanner", "HideBanner", "callFlurry", "callFlurry_single", "agePodesen",
                             "shareAPP2", "Vibrate", "SandNotification", "SetBrightness", "ShareMore",
                             "ShareOnInstagram", "ShareOnFacebook", "createDirectoryAndSaveFile"})
        EXPECT_TRUE(HostProtocol::IsTold(told)) << told;
    for (const char* awaited : {"Rate", "Share", "prikaziContinue", "ImaLiVideoReward", "ShowRewardVide0", "GetCurrentNativeBrightnes",
                                "CheckIfThereIsInstagramApp", "CheckIfThereIsFacebookApp", "SomethingNew"})
        EXPECT_FALSE(HostProtocol::IsTold(awaited)) << awaited;
}

// The game hands the stand-in host the answers of a phone on which adverts are always
// available and the screen is at half brightness; automatic mode gives them.
TEST(StandInAnswers, TheStandInAnswersAsAPhoneWithAdvertsAvailable) {
    struct Case {
        const char* method;
        std::vector<std::string> args;
        engine::HostAnswers::Answer answer;
    };
    const Case cases[] = {
        {"prikaziContinue", {""}, {"Loading", "nastaviContinueIzAS", ""}},
        {"ImaLiVideoReward", {""}, {"Ads", "IzAS_statusRewardVideo", "1"}},
        {"ShowRewardVide0", {"DoubleCoins"}, {"Ads", "IzAS_OdgledaoVideo", "DoubleCoins"}},
        {"ShowBanner", {""}, {"Ads", "Banerce", ""}},
    };
    engine::HostAnswers::Clear();
    engine::StandInHost host(engine::StandInHost::Mode::Automatic, HostProtocol::StandInAnswers());
    for (const Case& c : cases) {
        host.Call(c.method, c.args);
        EXPECT_EQ(engine::HostAnswers::TakeAll(), std::vector<engine::HostAnswers::Answer>{c.answer}) << c.method;
    }
    host.Call("HideBanner", {""});
    EXPECT_EQ(engine::HostAnswers::Pending(), 0u) << "nothing else is answered";
    EXPECT_EQ(host.CallInt("GetCurrentNativeBrightnes", {"Q"}), 128) << "a screen at half brightness";
}

} // namespace
} // namespace adstest
