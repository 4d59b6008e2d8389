/*
 * Checks the 2048 controller, from telling swipes apart to the end of a board and the video offer.
 * The swipe test calls the static classifier directly. The others open the scene, write chosen
 * tiles into its live Grid, send a key or pointer events, and read back cells, sounds, panels and
 * coins. The coin and failure counters are statics of Grid, so they outlive a scene and tests set
 * them directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "host/ads/adsKovo.h"
#include "minigames/arcade/g2048/GameManager2048.h"
#include "support/MiniGameFixture.h"

using engine::KeyCode;
using engine::Vector2;

namespace {

constexpr int k2048 = 12;
constexpr int kReturn = 7;
// Value 0 is a real tile, the 2-tile, so an empty cell needs this value of its own.
constexpr int E = Grid::Empty;

TEST(Swipes2048, DistanceAndAngleDecideTheDirection) {
    // Both components belong to a vector of length 10, about 3.42 and 9.40, so these swipes are
    // long enough and the angle alone decides.
    const float s20 = 10 * std::sin(20.f * 3.14159265f / 180), c20 = 10 * std::cos(20.f * 3.14159265f / 180);
    // About 7.07 on each axis, again a length of 10: the diagonals are turned down for their
    // angle, not for being short.
    const float d45 = 10 * std::sqrt(0.5f);
    struct Case {
        Vector2 difference;
        bool swipe;
        Direction direction;
    };
    const Case cases[] = {
        {{0, 9}, false, {}},                   // too short
        {{0, 10}, true, Direction::Up},
        {{s20, c20}, true, Direction::Up},     // 20 degrees off the vertical
        {{-s20, -c20}, true, Direction::Down},
        {{c20, s20}, true, Direction::Right},
        {{-30, 2}, true, Direction::Left},
        {{d45, d45}, false, {}},               // a diagonal
        {{-d45, d45}, false, {}},
    };
    for (const Case& c : cases) {
        Direction d{};
        EXPECT_EQ(GameManager2048::SwipeDirection(c.difference, d), c.swipe) << c.difference.x << "," << c.difference.y;
        // The direction is compared only for accepted swipes; for rejected ones its value is left
        // unchecked.
        if (c.swipe) {
            EXPECT_EQ(d, c.direction) << c.difference.x << "," << c.difference.y;
        }
    }
}

class Game2048 : public testkit::MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        MakeBootObjects();
        Open(k2048);
        game = &Component<GameManager2048>("GameManager");
    }
    // A board one move from stuck: every tile differs from its neighbours, and the one hole
    // at the bottom right closes when the bottom row moves right.
    void AlmostStuck() {
        // Values run from 2 to 17, so no two tiles match. The bottom row 2, 3, 4, empty becomes
        // empty, 2, 3, 4 when pushed right, and the new tile lands in the single hole at the left.
        // New tiles are 0 or 1, which no cell here holds, so nothing can merge and the board is
        // stuck whatever is dealt.
        Grid& g = *game->_grid;
        int v = 2;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) g.SetValue(r, c, v++);
        g.SetValue(0, 3, E);
    }
    GameManager2048* game = nullptr;
};

TEST_F(Game2048, ASwipeMovesTheBoardAndPlaysTheMoveSound) {
    Grid& g = *game->_grid;
    // Clears the tiles dealt at random when the scene opened, leaving one tile whose path is
    // known.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) g.SetValue(r, c, E);
    g.SetValue(0, 0, 0);
    // Press and release go into separate frames, and the distance between them is the swipe: 40
    // across and 700 up, about 3 degrees off the vertical.
    engine::Input::PushPointerDown({500, 500});
    Frame();
    engine::Input::PushPointerUp({540, 1200});  // up, slightly to the right
    Frame();
    // Row 0 is the bottom row, so a move up carries the tile to row 3.
    EXPECT_EQ(g.value(3, 0), 0);
    EXPECT_EQ(Component<engine::AudioSource>("ZvukEffekt").playLog().size(), 1u);
    // Each cell is drawn exactly when it holds a tile.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(g.renderer(r, c)->enabled(), g.value(r, c) != E) << r << "," << c;
}

TEST_F(Game2048, AKeyTowardAWallTheTilesAlreadyTouchAddsNothing) {
    Grid& g = *game->_grid;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) g.SetValue(r, c, E);
    // Two different tiles stacked in column 0 can neither slide left nor merge.
    g.SetValue(0, 0, 0);
    g.SetValue(1, 0, 1);
    PressKey(KeyCode::LeftArrow);
    EXPECT_EQ(g.value(0, 1), E);
    EXPECT_EQ(g.value(3, 3), E);
    // The sound belongs to moves that change the board; a key alone does not play it.
    EXPECT_TRUE(Component<engine::AudioSource>("ZvukEffekt").playLog().empty());
    EXPECT_EQ(Grid::Nema, 1);  // checked all the same: only Down, after Up could move, failed
    EXPECT_FALSE(Shown("GameOverPanel"));
}

TEST_F(Game2048, AStuckBoardIsReportedOnTheInputThatMadeIt) {
    AlmostStuck();
    PressKey(KeyCode::RightArrow);
    // Four failures, one for each direction, are what ends the game. They are counted in the same
    // input that filled the last hole.
    EXPECT_EQ(Grid::Nema, 4);
    EXPECT_TRUE(engine::Log::Contains("Pozvao panel"));
    EXPECT_TRUE(Shown("GameOverPanel"));  // no video ready
    EXPECT_FALSE(Shown("WatchVideo"));
}

TEST_F(Game2048, AWatchedVideoPaysTheBoardsCoinsAgainAndStartsANewBoard) {
    OnDevice();
    adsKovo::IMA_rewardVideo = true;
    // The total of 5 stands for the whole visit, while 3 is the part the video pays once more, so
    // the reward gives 8 and not 10.
    Grid::NovacZarada = 5;
    Grid::dupliNovac = 3;
    AlmostStuck();
    PressKey(KeyCode::RightArrow);
    EXPECT_TRUE(Shown("WatchVideo"));  // offered without any coin test
    ASSERT_TRUE(Click("gledajVideoZaDupliCoins"));
    EXPECT_EQ(adsKovo::pendingVideo(), "DupliCoins2048");
    Frame();
    EXPECT_TRUE(Shown("GameOverPanel"));  // behind the video, the flag being clear now
    // Reports the video as watched to its end; the payment and the new board follow from this
    // call, not from the click.
    VideoWatched("DupliCoins2048");
    EXPECT_EQ(Grid::NovacZarada, 8);
    EXPECT_EQ(Grid::dupliNovac, 0);
    EXPECT_EQ(Grid::Nema, 0);
    EXPECT_FALSE(Shown("GameOverPanel"));
    EXPECT_FALSE(Shown("WatchVideo"));
    EXPECT_TRUE(Shown("ThanksForWatching"));
    // The label shows the new total after another frame has run.
    Frame();
    EXPECT_EQ(Component<engine::Text>("Novcici").text, "8");
    // The request comes first, and the counted event is sent after the reward.
    EXPECT_EQ(HostCalls(), (std::vector<std::string>{"ShowRewardVide0 DupliCoins2048", "callFlurry_single DoubleCoins_2048"}));
}

TEST_F(Game2048, WithoutTheRewardTheThanksStillComeAndTheBackKeyLeaves) {
    adsKovo::IMA_rewardVideo = true;
    AlmostStuck();
    PressKey(KeyCode::RightArrow);
    Click("gledajVideoZaDupliCoins");
    // The video is never reported as watched. The two waits add up to 2.8 seconds, which places
    // the thanks between 2.6 and 2.8 seconds after the click.
    Seconds(2.6);
    EXPECT_FALSE(Shown("ThanksForWatching"));
    Seconds(0.2);
    EXPECT_TRUE(Shown("ThanksForWatching"));
    // Without the reward there is no new board, so the panel stays.
    EXPECT_TRUE(Shown("GameOverPanel"));
    PressKey(KeyCode::Escape);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, kReturn);
}

TEST_F(Game2048, ANewVisitStartsFromNothing) {
    // Imitates what an earlier visit leaves in the statics, including the count of a stuck board,
    // which must not end the new game at once.
    Grid::NovacZarada = 4;
    Grid::dupliNovac = 2;
    Grid::Nema = 4;
    Open(k2048);
    EXPECT_EQ(Grid::NovacZarada, 0);
    EXPECT_EQ(Grid::dupliNovac, 0);
    EXPECT_FALSE(Shown("GameOverPanel"));
    // Cells stand at 0 to 3 on both axes, so 1.5 centres the camera on the board.
    EXPECT_EQ(Object("Main Camera").transform().position(), (engine::Vector3{1.5f, 1.5f, -20.8f}));
}

} // namespace
