/*
 * Plays tic-tac-toe through the scene's own buttons and checks the marks, turn order, scoring and
 * ways out. The fixture opens the scene and keeps a pointer to its controller; a test picks a mode
 * or side, then marks cells by clicking them. Longer positions are written straight onto the
 * board, so that one real click brings the turn or line under test. Coins add up in the static
 * Pare1, which carries over from game to game until the last test takes it into the house.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/PrefKeys.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "host/l10n/TextManager.h"
#include "minigames/arcade/hub/Moneyyy.h"
#include "minigames/arcade/tictactoe/GameCont.h"
#include "support/MiniGameFixture.h"

using engine::PlayerPrefs;

namespace {

constexpr int kTicTacToe = 8;
constexpr int kReturn = 7;

class TicTacToe : public testkit::MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        Open(kTicTacToe);
        game = &Component<GameCont>("GameController");
    }
    std::string Cell(int i) const { return game->buttonList[static_cast<std::size_t>(i)]->text; }
    bool Mark(int i) { return Click("GridSpace" + std::to_string(i)); }
    // Marks put on the board as if played, without their turns.
    void Place(const std::string& side, std::initializer_list<int> cells) {
        for (int i : cells) {
            // Text, lock and count change together, as for played marks. Nothing here checks for a
            // line or passes the turn, so the next real click does both.
            game->buttonList[static_cast<std::size_t>(i)]->text = side;
            game->CellButton(i)->SetInteractable(false);
            ++game->moveCount;
        }
    }
    std::string OverText() const { return game->gameOverText->text; }
    // Fetched through TextManager, so the expected messages follow the game's own wording.
    static std::string Wins() { return TextManager::GetText("WINS"); }
    GameCont* game = nullptr;
};

TEST_F(TicTacToe, NoMarkIsTakenBeforeASideIsChosen) {
    for (int i = 0; i < 3; ++i) Mark(i);
    Click("PlayerTwo");  // the mode buttons open the cells, yet no side is chosen
    for (int i = 0; i < 3; ++i) Mark(i);
    // Time passes so that a delayed computer move or a late game over would show up.
    Frames(120);
    EXPECT_EQ(Cell(0), "");
    EXPECT_EQ(game->moveCount, 0);
    EXPECT_FALSE(Shown("gameOverPanel"));
    EXPECT_EQ(GameCont::Pare1, 0);
}

TEST_F(TicTacToe, AWinWithTheNinthMarkIsAWin) {
    Click("PlayerTwo");
    Click("ButtonX");
    // X gets 0, 4, 5, 7, 8 and O gets 1, 2, 3, 6. Cell 8 fills the board and completes 0-4-8 at
    // once, so the line must be counted before the full board.
    for (int i : {0, 1, 4, 2, 5, 3, 7, 6, 8}) ASSERT_TRUE(Mark(i)) << i;
    EXPECT_EQ(OverText(), "X" + Wins() + "!");
    EXPECT_EQ(game->Draw, 0);
    EXPECT_EQ(game->WinX, 1);
    EXPECT_EQ(GameCont::Pare1, 2);  // a decided two-player game pays the side that moved
    EXPECT_FALSE(Shown("novcic"));
    EXPECT_EQ(Cell(8), "");  // the board is cleared and locked
    EXPECT_FALSE(game->CellButton(8)->interactable());
}

TEST_F(TicTacToe, ALossCostsACoinBelowZeroAndAWinPaysTwo) {
    // With no click on PlayerTwo, picking a side starts a game against the computer.
    Click("ButtonX");
    // Left to the computer: cells 5 and 6, each of which completes an O line.
    Place(GameCont::kX, {0, 1, 8});
    Place(GameCont::kO, {2, 3, 4});
    // X on 7 completes nothing, since 6-7-8 still lacks 6, so the turn passes on.
    Mark(7);
    EXPECT_FALSE(game->playerMove);
    // Long enough for the computer's delayed answer.
    Seconds(1.5);
    EXPECT_EQ(OverText(), "O " + Wins() + "! - 1");
    EXPECT_EQ(GameCont::Pare1, -1);
    EXPECT_EQ(Component<engine::Text>("Pare").text, "-1");
    EXPECT_TRUE(Shown("novcic"));
    EXPECT_EQ(game->WinO, 1);

    Click("RestartAndClose");
    Click("ButtonX");
    Place(GameCont::kX, {0, 1});
    Place(GameCont::kO, {3, 4});
    Mark(2);
    EXPECT_EQ(OverText(), "X " + Wins() + "! + 2");
    // The restart keeps the coins: -1 from the loss plus 2 for the win gives 1.
    EXPECT_EQ(GameCont::Pare1, 1);
    EXPECT_EQ(Component<engine::Text>("Pare").text, "1");
}

TEST_F(TicTacToe, TheComputerWaitsItsTurnAndNeverMarksATakenCell) {
    // Fixed seeds make each game repeatable; odd ones play X, even ones O.
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        engine::Random::InitState(seed);
        Click("RestartAndClose");
        Click(seed % 2 ? "ButtonX" : "ButtonO");
        const std::string me = game->playerSide, it = game->computerSide;
        std::vector<std::string> seen(9);
        // The frame limit turns a game that never ends into a failed panel check instead of a
        // hang.
        for (int frame = 0; frame < 600 && !Shown("gameOverPanel"); ++frame) {
            if (game->playerMove) {
                for (int i = 0; i < 9; ++i)
                    if (Cell(i).empty() && game->CellButton(i)->interactable()) {
                        Mark(i);
                        break;
                    }
            } else {
                const std::string before = Cell(4);
                Mark(4);  // a tap during the computer's wait does nothing
                EXPECT_EQ(Cell(4), before);
            }
            Frame();
            int mine = 0, its = 0;
            for (int i = 0; i < 9; ++i) {
                // Only cells filled in both frames are compared, because the end of a game may
                // clear the board.
                if (!seen[static_cast<std::size_t>(i)].empty() && !Cell(i).empty()) {
                    EXPECT_EQ(Cell(i), seen[static_cast<std::size_t>(i)]) << "cell " << i << " marked twice";
                }
                seen[static_cast<std::size_t>(i)] = Cell(i);
                mine += Cell(i) == me;
                its += Cell(i) == it;
            }
            EXPECT_LE(its, mine);  // the player moves first, the computer answers once
            EXPECT_LE(mine, its + 1);
        }
        EXPECT_TRUE(Shown("gameOverPanel")) << "seed " << seed;
    }
}

TEST_F(TicTacToe, ASidePickedAfterAGameOverStartsAFreshGame) {
    Click("PlayerTwo");
    Click("ButtonX");
    for (int i : {0, 3, 1, 4, 2}) Mark(i);  // X wins on the fifth mark
    ASSERT_EQ(game->WinX, 1);
    Click("ButtonO");  // straight from the game-over panel's side buttons
    // These four marks complete no line. Had the count gone on from the last game's five, it would
    // reach 9 here and look like a full board.
    for (int i : {0, 1, 2, 4}) Mark(i);
    EXPECT_EQ(game->moveCount, 4);
    EXPECT_EQ(game->Draw, 0);
}

TEST_F(TicTacToe, WithThePlayerOnOTheIndicatorFollowsTheTurn) {
    Click("ButtonO");
    const auto active = [&](const GameCont::Player& p) { return p.panel->color == game->activePlayerColor.panelColor; };
    EXPECT_TRUE(active(game->playerO));
    Mark(0);
    EXPECT_TRUE(active(game->playerX));
    EXPECT_FALSE(active(game->playerO));
    Seconds(1.5);
    EXPECT_TRUE(active(game->playerO));
}

TEST_F(TicTacToe, EveryFifthGameOverAsksForAnInterstitialAndTheBackKeyLeaves) {
    OnDevice();
    PlayerPrefs::SetInt(PrefKeys::kFirstLaunch, 1);
    Click("PlayerTwo");
    // Inside this loop the counter hides the fixture's controller pointer of the same name.
    for (int game = 0; game < 5; ++game) {
        Click("RestartAndClose");
        Click("ButtonX");
        for (int i : {0, 3, 1, 4, 2}) Mark(i);
    }
    // Comparing the whole list also proves that the first four game overs asked for nothing.
    EXPECT_EQ(HostCalls(), std::vector<std::string>{"Derezed_Reklame GameOverX5_X_OX"});
    engine::Input::PushKeyDown(engine::KeyCode::Escape);
    Frame();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, kReturn);
}

TEST_F(TicTacToe, AVisitWithMoreLossesThanWinsLowersTheHousesCoins) {
    MakeBootObjects();
    Open(kTicTacToe);
    // The scene was opened again, so the pointer taken in SetUp must be replaced.
    game = &Component<GameCont>("GameController");
    for (int lost = 0; lost < 2; ++lost) {
        Click("RestartAndClose");
        Click("ButtonX");
        Place(GameCont::kX, {0, 1, 8});
        Place(GameCont::kO, {2, 3, 4});
        Mark(7);
        Seconds(1.5);
    }
    ASSERT_EQ(GameCont::Pare1, -2);
    Click("GoTOLoading");
    Frame();
    OpenHouse();
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kCoins), 98);
    // Once settled, the balance returns to 0, so the same losses are not charged twice.
    EXPECT_EQ(GameCont::Pare1, 0);
}

} // namespace
