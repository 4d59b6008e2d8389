#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"

#include <sstream>

#include "engine/app/HeadlessDriver.h"
#include "engine/app/ProgramOptions.h"
#include "engine/core/Behaviour.h"
#include "engine/platform/StandInHost.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

TEST(DriverTokens, QuotesKeepSpacesAndEscapes) {
    std::string error;
    EXPECT_EQ(HeadlessDriver::Tokenize("send  Pet \"Say \\\"hi\\\" now\" 3", error),
              (std::vector<std::string>{"send", "Pet", "Say \"hi\" now", "3"}));
    EXPECT_TRUE(error.empty());
    HeadlessDriver::Tokenize("send \"open", error);
    EXPECT_EQ(error, "unclosed quote");
}

TEST(ProgramOptionsParse, AcceptsTheDriversFlagsAndRejectsTheRest) {
    std::string error;
    auto o = ProgramOptions::Parse({"--headless", "--script", "-", "--device=manual", "--clock", "1700000000", "--seed", "7"}, error);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->headless && o->device && o->manualHost);
    EXPECT_EQ(*o->clock, 1700000000);
    EXPECT_EQ(*o->seed, 7u);
    struct Bad {
        std::vector<std::string> args;
        const char* error;
    };
    for (const Bad& b : {Bad{{"--clock"}, "--clock needs a value"}, Bad{{"--clock", "soon"}, "--clock takes whole seconds since 1970: soon"},
                         Bad{{"--fly"}, "unknown argument: --fly"}, Bad{{"--script", "x"}, "--script goes with --headless"}}) {
        EXPECT_FALSE(ProgramOptions::Parse(b.args, error));
        EXPECT_EQ(error, b.error);
    }
}

struct Quitter : Behaviour {
    void OnApplicationQuit() override {
        testkit::EventLog::Add("quit");
        PlayerPrefs::SetInt("saved", 1);
    }
    void OnDestroy() override { testkit::EventLog::Add("destroy"); }
};

using Driver = testkit::EngineTest;

TEST_F(Driver, QuitRunsTheQuitHandlersThenUnloadsAndFlushes) {
    GameObject::Create("Q")->AddComponent<Quitter>();
    std::ostringstream out, err;
    HeadlessDriver d(out, err, std::make_shared<StandInHost>());
    std::istringstream script("frames 1\nquit\nprint scene\n");
    EXPECT_EQ(d.Run(script), 0);
    EXPECT_EQ(testkit::EventLog::events(), (std::vector<std::string>{"quit", "destroy"}));
    EXPECT_EQ(PlayerPrefs::GetInt("saved"), 1);
    EXPECT_GE(PlayerPrefs::flushCount(), 1);
    EXPECT_EQ(out.str(), "");
}

TEST_F(Driver, LoadOpensASceneByIndexOrName) {
    SceneManager::Register(0, "Boot", [] {});
    SceneManager::Register(16, "Lines", [] {});
    std::ostringstream out, err;
    HeadlessDriver d(out, err, nullptr);
    std::istringstream script("load 16\nprint scene\nload Boot\nprint scene\nload 17\n");
    EXPECT_EQ(d.Run(script), 2);
    EXPECT_EQ(out.str(), "scene 16 Lines\nscene 0 Boot\n");
    EXPECT_EQ(err.str(), "error: line 5: no scene with build index 17\n");
}

TEST_F(Driver, BadLinesEndTheRunWithStatusTwo) {
    GameObject::Create("Pet");
    struct Case {
        const char* line;
        const char* error;
    };
    for (const Case& c : {Case{"frames many", "frames takes a whole number"}, Case{"send Ghost Boo", "no object Ghost"},
                          Case{"set pref int coins lots", "not an int: lots"}, Case{"print nothing", "print scene|pref KEY|object NAME|state OBJECT|host|log"},
                          Case{"focus maybe", "focus on|off"}}) {
        std::ostringstream out, err;
        HeadlessDriver d(out, err, nullptr);
        std::istringstream script(std::string("# a comment\n\n") + c.line + "\nframes 1\n");
        EXPECT_EQ(d.Run(script), 2) << c.line;
        EXPECT_EQ(err.str(), std::string("error: line 3: ") + c.error + "\n");
    }
}

} // namespace
