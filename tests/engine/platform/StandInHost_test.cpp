/*
 * Exercises a host that records the calls made to it and, in automatic mode, queues the answers it
 * was given for them. Calls go in through the host, while answers come out of a static queue that
 * tests drain and the fixture clears around each test. The current host is shared as well, so it
 * is dropped afterwards. Queries return their numbers and flags directly instead of through the
 * queue.
 */
#include "engine/platform/HostActivity.h"
#include "engine/platform/HostAnswers.h"
#include "engine/platform/HostError.h"
#include "engine/platform/StandInHost.h"

#include <gtest/gtest.h>

#include <ostream>

namespace engine {
// Readable failures when answers differ.
void PrintTo(const HostAnswers::Answer& a, std::ostream* os) { *os << a.object << "." << a.method << "(" << a.arg << ")"; }
// GoogleTest finds these printers by looking in the namespace of the printed type, so they have to
// stay in engine and not in the unnamed namespace below.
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

    // Unset queries return 0 and false, and they are recorded in the same list as plain calls.
    const Calls all{{"ShowBanner", {}}, {"GetCoins", {"a"}}, {"IsReady", {"x", "y"}}};
    EXPECT_EQ(host.calls(), all);
    EXPECT_EQ(host.TakeCalls(), all);
    EXPECT_TRUE(host.TakeCalls().empty());
    host.Call("HideBanner", {});
    EXPECT_EQ(host.TakeCalls(), (Calls{{"HideBanner", {}}}));
    // Taking calls moves a mark and leaves the full record alone: three calls before the takes and
    // one between them make four.
    EXPECT_EQ(host.calls().size(), 4u);
}

// Answers as a game might hand them over: fixed texts, and one that echoes the call's argument.
StandInHost::AutomaticAnswers Answers() {
    // A row names the called method, then the object, method and argument of the answer. Where the
    // argument is nullopt the call's own first argument is passed on, or an empty text if it has
    // none. The empty second part is the table of numbers for integer queries.
    return {{{"AskContinue", "Loader", "Continue", ""},
             {"AskReady", "Hub", "Ready", "1"},
             {"ShowVideo", "Hub", "Watched", std::nullopt},
             {"ShowBanner", "Hub", "BannerShown", ""}},
            {}};
}

struct AutoCase {
    const char* method;
    std::vector<std::string> args;
    Answer answer;
};
void PrintTo(const AutoCase& c, std::ostream* os) { *os << c.method; }

class StandInHostAutomatic : public StandInHostTest, public ::testing::WithParamInterface<AutoCase> {};

TEST_P(StandInHostAutomatic, AnswersAsTheGameSaidItsPhoneWould) {
    const AutoCase& c = GetParam();
    StandInHost host(StandInHost::Mode::Automatic, Answers());
    host.Call(c.method, c.args);
    EXPECT_EQ(HostAnswers::TakeAll(), std::vector<Answer>{c.answer});
    EXPECT_EQ(HostAnswers::Pending(), 0u);

    // The same table in manual mode must queue nothing, which shows that the mode decides and not
    // the presence of answers.
    StandInHost manual(StandInHost::Mode::Manual, Answers());
    manual.Call(c.method, c.args);
    EXPECT_EQ(HostAnswers::Pending(), 0u) << "manual mode only records";
    EXPECT_EQ(manual.calls().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, StandInHostAutomatic,
    ::testing::Values(AutoCase{"AskContinue", {}, {"Loader", "Continue", ""}},
                      AutoCase{"AskReady", {}, {"Hub", "Ready", "1"}},
                      AutoCase{"ShowVideo", {"DoubleCoins"}, {"Hub", "Watched", "DoubleCoins"}},
                      AutoCase{"ShowVideo", {}, {"Hub", "Watched", ""}},
                      AutoCase{"ShowBanner", {}, {"Hub", "BannerShown", ""}}));

TEST_F(StandInHostTest, AutomaticModeIgnoresOtherMethodsAndKeepsAnswerOrder) {
    // A host built without arguments is already automatic, which is why handing it a table later
    // is enough to make it answer.
    StandInHost host;
    host.Call("ShowVideo", {"Food"});
    EXPECT_TRUE(HostAnswers::TakeAll().empty()) << "a stand-in given no answers answers nothing";
    host.SetAutomaticAnswers(Answers());
    host.Call("ShowVideo", {"Food"});
    host.Call("HideBanner", {});
    host.Call("ShowVideo", {"Coins"});
    EXPECT_EQ(HostAnswers::TakeAll(), (std::vector<Answer>{{"Hub", "Watched", "Food"}, {"Hub", "Watched", "Coins"}}));
    // The table stays in place after the switch, yet ShowBanner, which has a row in it, is no
    // longer answered.
    host.SetMode(StandInHost::Mode::Manual);
    host.Call("ShowBanner", {});
    EXPECT_TRUE(HostAnswers::TakeAll().empty());
}

TEST_F(StandInHostTest, FailingMethodThrowsHostErrorAndAnswersNothing) {
    StandInHost host(StandInHost::Mode::Automatic, Answers());
    host.FailCalls("AskReady", true);
    EXPECT_THROW(host.Call("AskReady", {}), HostError);
    // The failure applies to queries as well as plain calls. Each is recorded before it throws, so
    // two entries remain, while no answer reaches the queue.
    EXPECT_THROW(host.CallBool("AskReady", {}), HostError);
    EXPECT_EQ(HostAnswers::Pending(), 0u);
    EXPECT_EQ(host.calls().size(), 2u) << "failed calls are still recorded";
    EXPECT_NO_THROW(host.Call("ShowBanner", {})) << "other methods keep working";

    host.FailCalls("AskReady", false);
    EXPECT_NO_THROW(host.Call("AskReady", {}));
}

TEST_F(StandInHostTest, HostErrorIsARuntimeErrorNamingTheMethod) {
    StandInHost host;
    host.FailCalls("ShowBanner", true);
    try {
        host.Call("ShowBanner", {});
        // Reached only if the call returned normally. The handler below catches by the base type,
        // so the test also fails if the error stops deriving from std::runtime_error.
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
    // Answers are kept by method name, so a name without one still falls back to 0, and likewise
    // to false below.
    EXPECT_EQ(host.CallInt("Other", {}), 0);
    EXPECT_TRUE(host.CallBool("IsReady", {}));
    EXPECT_FALSE(host.CallBool("Other", {}));
}

TEST_F(StandInHostTest, AnAutomaticHostGivesTheNumbersItWasHandedUnlessToldOtherwise) {
    const StandInHost::AutomaticAnswers answers{{}, {{"Brightness", 128}}};
    StandInHost automatic(StandInHost::Mode::Automatic, answers);
    EXPECT_EQ(automatic.CallInt("Brightness", {"Q"}), 128);
    EXPECT_EQ(automatic.CallInt("Other", {"Q"}), 0);
    // A number set by hand wins over the table: 51 replaces 128. The manual host below ignores the
    // table and returns 0.
    automatic.SetIntAnswer("Brightness", 51);
    EXPECT_EQ(automatic.CallInt("Brightness", {"Q"}), 51);
    StandInHost manual(StandInHost::Mode::Manual, answers);
    EXPECT_EQ(manual.CallInt("Brightness", {"Q"}), 0);
}

TEST_F(StandInHostTest, CurrentHostIsAnAutomaticStandInUntilOneIsSet) {
    HostActivity::SetCurrent(nullptr);
    auto* standIn = dynamic_cast<StandInHost*>(HostActivity::Current().get());
    ASSERT_NE(standIn, nullptr);
    EXPECT_EQ(standIn->mode(), StandInHost::Mode::Automatic);
    HostActivity::Current()->Call("ShowBanner", {});
    EXPECT_EQ(standIn->calls(), (Calls{{"ShowBanner", {}}}));

    auto mine = std::make_shared<StandInHost>(StandInHost::Mode::Manual);
    HostActivity::SetCurrent(mine);
    HostActivity::Current()->Call("ShowBanner", {"top"});
    EXPECT_EQ(mine->calls(), (Calls{{"ShowBanner", {"top"}}}));
    // Covers both hosts: the default one was given no answers, and the other is manual.
    EXPECT_EQ(HostAnswers::Pending(), 0u);
}

} // namespace
