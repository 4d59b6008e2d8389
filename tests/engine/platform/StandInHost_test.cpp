#include "engine/platform/HostActivity.h"
#include "engine/platform/HostAnswers.h"
#include "engine/platform/HostError.h"
#include "engine/platform/StandInHost.h"

#include <gtest/gtest.h>

#include <ostream>

namespace engine {
// Readable failures when answers differ.
void PrintTo(const HostAnswers::Answer& a, std::ostream* os) { *os << a.object << "." << a.method << "(" << a.arg << ")"; }
void PrintTo(const StandInHost::RecordedCall& c, std::ostream* os) {
    *os << c.method << "(";
    for (std::size_t i = 0; i < c.args.size(); ++i) *os << (i ? ", " : "") << c.args[i];
    *os << ")";
}
} // namespace engine

namespace {

using engine::HostActivity;
using engine::HostAnswers;
using engine::HostError;
using engine::StandInHost;
using Answer = HostAnswers::Answer;
using Calls = std::vector<StandInHost::RecordedCall>;

class StandInHostTest : public ::testing::Test {
protected:
    void SetUp() override { HostAnswers::Clear(); }
    void TearDown() override {
        HostAnswers::Clear();
        HostActivity::SetCurrent(nullptr);
    }
};

TEST_F(StandInHostTest, RecordsEveryCallInOrderAndTakeReturnsOnlyNewOnes) {
    StandInHost host(StandInHost::Mode::Manual);
    host.Call("ShowBanner", {});
    EXPECT_EQ(host.CallInt("GetCoins", {"a"}), 0);
    EXPECT_FALSE(host.CallBool("IsReady", {"x", "y"}));

    const Calls all{{"ShowBanner", {}}, {"GetCoins", {"a"}}, {"IsReady", {"x", "y"}}};
    EXPECT_EQ(host.calls(), all);
    EXPECT_EQ(host.TakeCalls(), all);
    EXPECT_TRUE(host.TakeCalls().empty());
    host.Call("HideBanner", {});
    EXPECT_EQ(host.TakeCalls(), (Calls{{"HideBanner", {}}}));
    EXPECT_EQ(host.calls().size(), 4u);
}

struct AutoCase {
    const char* method;
    std::vector<std::string> args;
    Answer answer;
};
void PrintTo(const AutoCase& c, std::ostream* os) { *os << c.method; }

class StandInHostAutomatic : public StandInHostTest, public ::testing::WithParamInterface<AutoCase> {};

TEST_P(StandInHostAutomatic, AnswersLikeAPhoneWithAdvertsAvailable) {
    const AutoCase& c = GetParam();
    StandInHost host;
    host.Call(c.method, c.args);
    EXPECT_EQ(HostAnswers::TakeAll(), std::vector<Answer>{c.answer});
    EXPECT_EQ(HostAnswers::Pending(), 0u);

    StandInHost manual(StandInHost::Mode::Manual);
    manual.Call(c.method, c.args);
    EXPECT_EQ(HostAnswers::Pending(), 0u) << "manual mode only records";
    EXPECT_EQ(manual.calls().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, StandInHostAutomatic,
    ::testing::Values(AutoCase{"prikaziContinue", {}, {"Loading", "nastaviContinueIzAS", ""}},
                      AutoCase{"ImaLiVideoReward", {}, {"Ads", "IzAS_statusRewardVideo", "1"}},
                      AutoCase{"ShowRewardVide0", {"DoubleCoins"}, {"Ads", "IzAS_OdgledaoVideo", "DoubleCoins"}},
                      AutoCase{"ShowBanner", {}, {"Ads", "Banerce", ""}}));

TEST_F(StandInHostTest, AutomaticModeIgnoresOtherMethodsAndKeepsAnswerOrder) {
    StandInHost host;
    host.Call("ShowRewardVide0", {"Food"});
    host.Call("HideBanner", {});
    host.Call("ShowRewardVide0", {"Coins"});
    EXPECT_EQ(HostAnswers::TakeAll(), (std::vector<Answer>{{"Ads", "IzAS_OdgledaoVideo", "Food"},
                                                           {"Ads", "IzAS_OdgledaoVideo", "Coins"}}));
    host.SetMode(StandInHost::Mode::Manual);
    host.Call("ShowBanner", {});
    EXPECT_TRUE(HostAnswers::TakeAll().empty());
}

TEST_F(StandInHostTest, FailingMethodThrowsHostErrorAndAnswersNothing) {
    StandInHost host;
    host.FailCalls("ImaLiVideoReward", true);
    EXPECT_THROW(host.Call("ImaLiVideoReward", {}), HostError);
    EXPECT_THROW(host.CallBool("ImaLiVideoReward", {}), HostError);
    EXPECT_EQ(HostAnswers::Pending(), 0u);
    EXPECT_EQ(host.calls().size(), 2u) << "failed calls are still recorded";
    EXPECT_NO_THROW(host.Call("ShowBanner", {})) << "other methods keep working";

    host.FailCalls("ImaLiVideoReward", false);
    EXPECT_NO_THROW(host.Call("ImaLiVideoReward", {}));
}

TEST_F(StandInHostTest, HostErrorIsARuntimeErrorNamingTheMethod) {
    StandInHost host;
    host.FailCalls("ShowBanner", true);
    try {
        host.Call("ShowBanner", {});
        FAIL() << "expected a HostError";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("ShowBanner"), std::string::npos) << e.what();
    }
}

TEST_F(StandInHostTest, QueriesReturnTheAnswersSetPerMethod) {
    StandInHost host(StandInHost::Mode::Manual);
    host.SetIntAnswer("GetCoins", 42);
    host.SetBoolAnswer("IsReady", true);
    EXPECT_EQ(host.CallInt("GetCoins", {}), 42);
    EXPECT_EQ(host.CallInt("Other", {}), 0);
    EXPECT_TRUE(host.CallBool("IsReady", {}));
    EXPECT_FALSE(host.CallBool("Other", {}));
}

TEST_F(StandInHostTest, AnAutomaticHostReportsHalfBrightnessUnlessToldOtherwise) {
    StandInHost automatic;
    EXPECT_EQ(automatic.CallInt("GetCurrentNativeBrightnes", {"Q"}), 128);
    automatic.SetIntAnswer("GetCurrentNativeBrightnes", 51);
    EXPECT_EQ(automatic.CallInt("GetCurrentNativeBrightnes", {"Q"}), 51);
    StandInHost manual(StandInHost::Mode::Manual);
    EXPECT_EQ(manual.CallInt("GetCurrentNativeBrightnes", {"Q"}), 0);
}

TEST_F(StandInHostTest, CurrentHostIsAnAutomaticStandInUntilOneIsSet) {
    HostActivity::SetCurrent(nullptr);
    HostActivity::Current()->Call("ShowBanner", {});
    EXPECT_EQ(HostAnswers::TakeAll(), (std::vector<Answer>{{"Ads", "Banerce", ""}}));

    auto mine = std::make_shared<StandInHost>(StandInHost::Mode::Manual);
    HostActivity::SetCurrent(mine);
    HostActivity::Current()->Call("ShowBanner", {"top"});
    EXPECT_EQ(mine->calls(), (Calls{{"ShowBanner", {"top"}}}));
    EXPECT_EQ(HostAnswers::Pending(), 0u);
}

} // namespace
