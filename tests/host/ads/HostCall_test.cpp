#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "engine/platform/HostError.h"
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
    EXPECT_TRUE(host->TakeCalls().empty());
    // The colouring book's picture shares go out everywhere.
    HostCall::CallAlways(HostProtocol::kShareMore, {"slika3"});
    EXPECT_EQ(host->TakeCalls(), (std::vector<Call>{{"ShareMore", {"slika3"}}}));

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

TEST_F(HostCallTest, HostErrorsPassToTheCaller) {
    for (const char* method : {"Rate", "GetCurrentNativeBrightnes", "CheckIfThereIsInstagramApp", "HideBanner"})
        host->FailCalls(method, true);
    EXPECT_THROW(HostCall::Call(HostProtocol::kRate), engine::HostError);
    EXPECT_THROW(HostCall::CallInt(HostProtocol::kGetCurrentNativeBrightnes, {HostProtocol::kQuery}), engine::HostError);
    EXPECT_THROW(HostCall::CallBool(HostProtocol::kCheckIfThereIsInstagramApp, {HostProtocol::kQuery}), engine::HostError);
    EXPECT_THROW(adsKovo::HideBanner(), engine::HostError);
    EXPECT_EQ(host->TakeCalls().size(), 4u) << "each failed call was still made once";
}

} // namespace
} // namespace adstest
