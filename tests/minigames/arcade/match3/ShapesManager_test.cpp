/*
 * Plays match-three with presses and slides in its opened scene, from single swaps to the end of a
 * game and the handing over of its coins. SetUp fixes the random seed, opens the scene and starts
 * play; a test can then give the dealt pieces known colours with Retype, make a swap and let the
 * board settle while its state is Animating. Results are read from the manager, whose clock and
 * coin count are static, and from the stored preferences. Two plain tests at the top check the
 * manager's text helpers without a scene.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "base/PrefKeys.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/util/Random.h"
#include "host/ads/adsKovo.h"
#include "minigames/arcade/hub/Moneyyy.h"
#include "minigames/arcade/match3/DebugUtilities.h"
#include "minigames/arcade/match3/Shape.h"
#include "minigames/arcade/match3/ShapesManager.h"
#include "support/MiniGameFixture.h"

using engine::GameObject;
using engine::PlayerPrefs;

namespace {

constexpr int kMatchThree = 9;

// No two equal neighbours anywhere; the rows are given from the top.
const std::vector<std::string> kNoPairs{"defabc", "abcdef", "defabc", "abcdef", "defabc", "abcdef", "defabc", "abcdef"};
// One swap, (0,2) with (1,2), away from a line of five along the bottom.
const std::vector<std::string> kLineOfFive{"defabc", "abcdef", "defabc", "abcdef", "defabc", "abcdef", "deaabc", "aabaaf"};
// Retype looks letters up with at(), which throws on a letter outside a to f.
const std::map<char, std::string> kColour{{'a', "Bubl_Red"},    {'b', "Bubl_Blue"},   {'c', "Bubl_Green"},
                                          {'d', "Bubl_Yellow"}, {'e', "Bubl_Purple"}, {'f', "Bubl_Orange"}};

TEST(MatchThreeClock, ShowsAtMostOneDecimalWithoutLeadingOrTrailingZeros) {
    // 0.46 rounds to .5 with no zero in front, and 9.96 rounds up to 10.0, whose decimal is then
    // dropped.
    const std::pair<float, const char*> cases[] = {{12.34f, "12.3"}, {40.f, "40"}, {0.46f, ".5"}, {9.96f, "10"}, {0.f, ""}};
    for (const auto& [seconds, shown] : cases) EXPECT_EQ(ShapesManager::FormatTimer(seconds), shown) << seconds;
}

TEST(MatchThreeTypes, TheColourWordLiesBetweenTheFirstTwoUnderscores) {
    EXPECT_EQ(ShapesManager::ColourWord("Bonus_Red"), "Red");
    // Blanks around the word are cut off and what follows the second underscore is ignored. With a
    // single underscore the word runs to the end of the text.
    EXPECT_EQ(ShapesManager::ColourWord("Bonus_ Red _B"), "Red");
    EXPECT_EQ(ShapesManager::ColourWord("Bonus"), "");
}

class MatchThree : public testkit::MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        // Seeded before the scene opens, so that the random draws from then on are the same in
        // each run.
        engine::Random::InitState(11);
        Open(kMatchThree);
        game = &Component<ShapesManager>("ShapesManager");
        ASSERT_TRUE(Click("Play"));
        Frame();
    }
    // Gives the pieces on the board these colours (capitals: bonus pieces).
    void Retype(const std::vector<std::string>& rows) {
        // Only Type and Bonus are rewritten. The objects, their places and their sprites stay as
        // dealt, so a piece cannot be judged by its look afterwards.
        for (int i = 0; i < 8; ++i)
            for (int c = 0; c < 6; ++c) {
                const char letter = rows[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)];
                // The first string describes the top row, so i = 0 goes to row 7.
                Shape* s = Piece(7 - i, c)->GetComponent<Shape>();
                s->Type = kColour.at(static_cast<char>(std::tolower(letter)));
                s->Bonus = std::isupper(static_cast<unsigned char>(letter)) ? BonusType::DestroyWholeRowColumn : BonusType::None;
            }
    }
    GameObject* Piece(int row, int col) const { return game->shapes(row, col); }
    // Cells are 0.7 apart, starting from (0, 0) at (-1.83, -2.76); row 2, column 1 lies at (-1.13,
    // -1.36).
    static engine::Vector3 Centre(int row, int col) { return {-1.83f + 0.7f * col, -2.76f + 0.7f * row, 0}; }
    // Presses one piece, then slides onto its neighbour.
    void Swap(int row, int col, int row2, int col2) {
        Down(Centre(row, col));
        Move(Centre(row2, col2));
        Up(Centre(row2, col2));
    }
    void Settle() {
        // The limit of 300 frames, five seconds at 60 a second, ends the wait should the board
        // never come to rest.
        for (int i = 0; i < 300 && game->state == GameState::Animating; ++i) Frame();
    }
    int Bonuses() const {
        int n = 0;
        for (GameObject* p : game->shapes.All()) n += BonusTypeUtilities::ContainsDestroyWholeRowColumn(p->GetComponent<Shape>()->Bonus);
        return n;
    }
    ShapesManager* game = nullptr;
};

TEST_F(MatchThree, ASwapThatFormsNoLineGoesBackAndBuysTwoTenths) {
    Retype(kNoPairs);
    GameObject* a = Piece(0, 0);
    GameObject* b = Piece(0, 1);
    const float before = ShapesManager::Timer;
    Down(Centre(0, 0));
    Move(Centre(0, 1));
    EXPECT_EQ(game->state, GameState::Animating);
    // Starts at 2 for the frames taken by the press and the move.
    int frames = 2;
    for (; game->state == GameState::Animating; ++frames) Frame();
    EXPECT_NEAR(frames / 60.0, 0.4, 0.05);
    // The clock loses the time of the animation, about 24 frames there and back, and gains 0.2,
    // which equals two readings of the matches at 0.1 each.
    EXPECT_NEAR(ShapesManager::Timer, before - frames / 60.f + 0.2f, 1e-3f);
    Frame();
    EXPECT_EQ(Piece(0, 0), a);
    EXPECT_EQ(Piece(0, 1), b);
    // Both end on their own cells.
    EXPECT_NEAR(a->transform().position().x, Centre(0, 0).x, 1e-4f);
    EXPECT_NEAR(b->transform().position().x, Centre(0, 1).x, 1e-4f);
    EXPECT_EQ(game->Pare, 0);
}

TEST_F(MatchThree, ALineOfFiveEarnsOneBonusPiece) {
    Retype(kLineOfFive);
    // The a at (1, 2) comes down into the gap of aabaa, which makes the bottom row aaaaaf.
    Swap(0, 2, 1, 2);
    Settle();
    EXPECT_EQ(Bonuses(), 1);
    // Coins come with scoring events 1 and 4, so up to two follow-on lines would still leave the
    // count at 1.
    EXPECT_EQ(ShapesManager::Pare, 1);  // the game's first scoring event pays a coin
}

TEST_F(MatchThree, TwoLinesOfThreeInOneSwapEarnABonusPiece) {
    std::vector<std::string> rows = kNoPairs;
    rows[7] = "aababb";
    Retype(rows);
    // Turns aababb into aaabbb. Neither line is longer than three; it is both together that earn
    // the bonus.
    Swap(0, 2, 0, 3);
    Settle();
    EXPECT_EQ(Bonuses(), 1);
}

TEST_F(MatchThree, ALineWithABonusPieceClearsItsRowAndEarnsNoNewBonus) {
    std::vector<std::string> rows = kNoPairs;
    rows[6] = "deabbc";
    rows[7] = "aAbacd";
    Retype(rows);
    // An ObjectRef can still be asked whether its object exists after that object was destroyed,
    // which a raw pointer cannot.
    std::vector<engine::ObjectRef> bottom;
    for (int c = 0; c < 6; ++c) bottom.emplace_back(Piece(0, c));
    // The bottom row becomes aAaacd and the row above gets bbb. The b that left (0, 2) goes with
    // that second line, the other five pieces with the cleared row. Two lines in one swap would
    // otherwise earn a bonus piece, but not when a bonus piece is used up in them.
    Swap(0, 2, 1, 2);
    Settle();
    for (const auto& piece : bottom) EXPECT_FALSE(piece) << "a piece of the bottom row survived";
    EXPECT_EQ(Bonuses(), 0);
}

TEST_F(MatchThree, CoinsComeOnTheFirstScoringEventAndEveryThirdAfter) {
    std::vector<int> pare;
    for (int i = 0; i < 7; ++i) {
        game->IncreaseScore();
        pare.push_back(ShapesManager::Pare);
    }
    EXPECT_EQ(pare, (std::vector<int>{1, 1, 1, 2, 2, 2, 3}));
    EXPECT_EQ(game->parePoRundi, 3);
}

TEST_F(MatchThree, ASelectionIsDroppedByAPieceThatIsNoNeighbour) {
    Retype(kNoPairs);
    Down(Centre(0, 0));
    Up(Centre(0, 0));
    Down(Centre(0, 0));  // the same piece again keeps it
    EXPECT_EQ(game->state, GameState::SelectionStarted);
    Up(Centre(0, 0));
    Down(Centre(2, 2));
    // Lifting the finger had kept the first piece selected, so this press meets a selection and
    // ends it. It does not select the new piece in its place.
    EXPECT_EQ(game->state, GameState::None);
    EXPECT_FALSE(game->IsRunning(game->CheckPotentialMatchesCoroutine));  // the hint waits for the next move
}

TEST_F(MatchThree, AGameWithoutAScoreEndsOnTheGameOverPanelAndChangesNoKey) {
    adsKovo::IMA_rewardVideo = true;
    // The game ends before the clock reaches 0: after one frame 0.4 - 1/60, about 0.38, is left
    // and the panel is already up.
    ShapesManager::Timer = 0.4f;
    Frame();
    EXPECT_TRUE(Shown("GameOver"));
    EXPECT_FALSE(Shown("WatchVideo"));
    EXPECT_TRUE(game->shapes.All().empty() || game->shapes.All().front()->destroyed());
    EXPECT_FALSE(PlayerPrefs::HasKey(PrefKeys::kPareBubbles));
    EXPECT_FALSE(PlayerPrefs::HasKey(PrefKeys::kBrojacZaReklameBubbles));  // its panel's counter only reads
    // Half a second covers what is left on the clock. The last step may pass 0 by less than one
    // frame, hence the lower bound of -1/60.
    Frames(30);
    EXPECT_LE(ShapesManager::Timer, 0.f);  // the clock stops once it reaches 0
    EXPECT_GT(ShapesManager::Timer, -1 / 60.f);
}

TEST_F(MatchThree, ACascadePastTheEndOfTheClockEndsInOneGameOverThatBanksOnce) {
    OnDevice();
    MakeBootObjects();
    adsKovo::IMA_rewardVideo = true;
    Retype(kLineOfFive);
    Swap(0, 2, 1, 2);
    ASSERT_EQ(game->state, GameState::Animating);
    // Each reading of the matches adds 0.1, so a value just under 0 could climb above it again
    // during the cascade; -5 stays well below.
    ShapesManager::Timer = -5;  // the clock runs out while the move is still on the board
    Frame();
    while (game->state == GameState::Animating) {
        // The flag is raised while the move still runs, but the panel and the clearing of the
        // board wait until it has ended.
        EXPECT_TRUE(ShapesManager::Gamegotov);
        EXPECT_FALSE(Shown("WatchVideo"));
        EXPECT_FALSE(game->shapes.All().empty());
        Frame();
    }
    Frame();
    EXPECT_TRUE(game->shapes.All().empty());
    EXPECT_TRUE(Shown("WatchVideo"));
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kPareBubbles), ShapesManager::Pare);
    // Without a coin the comparisons of stored and won coins would hold even if nothing were
    // banked.
    ASSERT_GE(ShapesManager::Pare, 1);
    Frames(60);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kPareBubbles), ShapesManager::Pare);

    // The video pays the game's coins once more.
    HostCalls();
    ASSERT_TRUE(Click("PrikaziVideo"));
    EXPECT_TRUE(engine::Log::Contains("!!!!   DupliCoinsBubbles   !!!!!"));
    VideoWatched("DupliCoinsBubbles");
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kPareBubbles), 2 * ShapesManager::Pare);
    EXPECT_TRUE(Shown("ThanksForWatching"));
    // The request to show goes out with the click, the second call only once the video is reported
    // as watched.
    EXPECT_EQ(HostCalls(), (std::vector<std::string>{"ShowRewardVide0 DupliCoinsBubbles", "callFlurry_single DoubleCoins_Bubbles"}));
    // Leaving after the game over adds nothing more.
    Click("backToMeni");
    Frame();
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kPareBubbles), 2 * ShapesManager::Pare);
}

TEST_F(MatchThree, AGameLeftMidwayHandsItsCoinsToTheHouseOnce) {
    MakeBootObjects();
    Open(kMatchThree);
    game = &Component<ShapesManager>("ShapesManager");
    Click("Play");
    Frame();
    Retype(kLineOfFive);
    Swap(0, 2, 1, 2);
    Settle();
    // Read now, because the component goes with its scene when the back key leaves it.
    const int won = game->parePoRundi;
    ASSERT_GE(won, 1);
    engine::Input::PushKeyDown(engine::KeyCode::Escape);  // the back key, in the middle of the game
    Frame();
    engine::Input::PushKeyUp(engine::KeyCode::Escape);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().buildIndex, 7);
    EXPECT_EQ(Moneyyy::Money, won);
    OpenHouse();
    // The house starts from 100 coins, and the round's coins come on top.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kCoins), 100 + won);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kPareBubbles), 0);
    // A visit that is left again without a game must not pay the same coins a second time.
    Open(kMatchThree);
    OpenScene(7);
    OpenHouse();
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kCoins), 100 + won);
}

TEST_F(MatchThree, TheDebugDumpShowsEachCell) {
    Retype(kNoPairs);
    const std::string dump = DebugUtilities::GetArrayContents(game->shapes);
    // Each cell is printed as row, column and the first two letters of its colour, beginning with
    // the top row: the d in row 7, column 0 gives 07-00Ye.
    EXPECT_EQ(dump.substr(0, dump.find('\n')), "07-00Ye  | 07-01Pu  | 07-02Or  | 07-03Re  | 07-04Bl  | 07-05Gr  | ");
    ShapesArray empty;
    // Six cells of seven characters and the line break make 43.
    EXPECT_EQ(DebugUtilities::GetArrayContents(empty).substr(0, 43), "NULL  |NULL  |NULL  |NULL  |NULL  |NULL  |\n");
}

} // namespace
