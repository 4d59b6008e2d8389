/*
 * Checks the counter that turns game-over panels into interstitial requests. Activating a panel
 * with a brojiReklame component reads the stored count of the game whose flag is set, raises and
 * stores it, and at that game's limit stores 0 and asks the host for an advert. The counts live in
 * PlayerPrefs, so they carry over from one showing to the next. Flags and stored values must be in
 * place before the panel is activated, because the counting happens at that moment.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "base/PrefKeys.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "host/ads/brojiReklame.h"

using engine::PlayerPrefs;

namespace adstest {
namespace {

enum class Game { Clocks, Circles, Bubbles, XOX };

struct CounterCase {
    const char* label;
    Game game;
    int stored;
    // The value expected in PlayerPrefs after one showing; at the limit this is 0, not the limit
    // itself.
    int storedAfter;   // -1: nothing written
    const char* asks;  // nullptr: no interstitial
    const char* log;   // nullptr: nothing logged
};

class GameOverCounter : public AdsTest, public ::testing::WithParamInterface<CounterCase> {};

const char* KeyOf(Game g) {
    switch (g) {
    case Game::Clocks: return PrefKeys::kBrojacZaReklameClocks;
    case Game::Circles: return PrefKeys::kBrojacZaReklameCircles;
    case Game::Bubbles: return PrefKeys::kBrojacZaReklameBubbles;
    case Game::XOX: return PrefKeys::kBrojacZaReklameXOX;
    }
    // Reached only by a value outside the enum, since each of the four games returns above.
    return "";
}

// The game-over panel of that game, shown once.
brojiReklame& ShowPanel(Game g) {
    auto* panel = engine::GameObject::Create("GameOver");
    // Inactive while the component is added and its flags are set. On an active panel the counting
    // could run before any flag had chosen a game.
    panel->SetActive(false);
    auto& counter = panel->AddComponent<brojiReklame>();
    counter.clocks = g == Game::Clocks;
    counter.circles = g == Game::Circles;
    counter.bubbles = g == Game::Bubbles;
    counter.xOx = g == Game::XOX;
    panel->SetActive(true);
    return counter;
}

TEST_P(GameOverCounter, CountsTheGameOverAndAsksAtItsLimit) {
    const CounterCase& c = GetParam();
    // Marks the tutorial as done, without which a due interstitial would not reach the host.
    PlayerPrefs::SetInt(PrefKeys::kFirstLaunch, 1);
    PlayerPrefs::SetInt(KeyOf(c.game), c.stored);
    const brojiReklame& counter = ShowPanel(c.game);
    EXPECT_EQ(PlayerPrefs::GetInt(KeyOf(c.game)), c.storedAfter < 0 ? c.stored : c.storedAfter);
    // The component's own field has to agree with the stored count, also for Bubbles, where 7 is
    // read and left at 7.
    EXPECT_EQ(counter.gameOverBrojac, c.storedAfter < 0 ? c.stored : c.storedAfter);
    if (c.asks) EXPECT_EQ(host->TakeCalls(), (std::vector<Call>{{"Derezed_Reklame", {c.asks}}}));
    else EXPECT_TRUE(host->TakeCalls().empty());
    if (c.log) EXPECT_EQ(engine::Log::Lines(), (std::vector<std::string>{c.log}));
    else EXPECT_TRUE(engine::Log::Lines().empty());
}

// Clocks and Circles ask at the fourth game over: a stored 3 becomes 4, which is the limit, so 0
// is stored. XOX has a limit of five, so its 3 becomes a stored 4 and only its 4 wraps to 0.
// Bubbles neither counts, asks nor logs.
INSTANTIATE_TEST_SUITE_P(
    Games, GameOverCounter,
    ::testing::Values(
        CounterCase{"ClocksFourth", Game::Clocks, 3, 0, "GameOverX4_Clocks", "brojacZaReklameClocks je 0"},
        CounterCase{"ClocksThird", Game::Clocks, 2, 3, nullptr, "brojacZaReklameClocks je 3"},
        CounterCase{"ClocksFirst", Game::Clocks, 0, 1, nullptr, "brojacZaReklameClocks je 1"},
        CounterCase{"CirclesFourth", Game::Circles, 3, 0, "GameOverX4_Circles", "brojacZaReklameCircles je 0"},
        CounterCase{"XOXFourth", Game::XOX, 3, 4, nullptr, "brojacZaReklameXOX je 4"},
        CounterCase{"XOXFifth", Game::XOX, 4, 0, "GameOverX5_X_OX", "brojacZaReklameXOX je 0"},
        CounterCase{"BubblesOnlyRead", Game::Bubbles, 7, -1, nullptr, nullptr}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AdsTest, FirstSetFlagChoosesTheCounter) {
    auto* panel = engine::GameObject::Create("GameOver");
    panel->SetActive(false);
    auto& counter = panel->AddComponent<brojiReklame>();
    counter.circles = true;
    counter.xOx = true;
    panel->SetActive(true);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kBrojacZaReklameCircles), 1);
    // The key was never written, so the second flag is ignored altogether and not merely counted
    // later.
    EXPECT_FALSE(PlayerPrefs::HasKey(PrefKeys::kBrojacZaReklameXOX));
    // Every showing of the panel counts one more.
    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kBrojacZaReklameCircles), 2);
}

TEST_F(AdsTest, CounterBeforeTheTutorialEndsCountsButAsksNothing) {
    // One short of the limit, with kFirstLaunch left unset. The showing wraps the count to 0
    // although no advert is asked for, so the next one falls due only after four more game overs.
    PlayerPrefs::SetInt(PrefKeys::kBrojacZaReklameClocks, 3);
    ShowPanel(Game::Clocks);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kBrojacZaReklameClocks), 0);
    EXPECT_TRUE(host->TakeCalls().empty());
}

} // namespace
} // namespace adstest
