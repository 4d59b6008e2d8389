/*
 * Checks the 2048 rules without opening the game's scene: first the static functions that work on
 * one line of cells, then whole boards built on a bare canvas object. Boards are filled with known
 * tiles, moved or tested, and read back cell by cell. Coins and failed tests are counted in
 * statics of Grid, which the fixture clears before and after each test. Tests that depend on
 * chance set the random seed first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/util/Random.h"
#include "minigames/arcade/g2048/Grid.h"
#include "support/EngineFixture.h"

namespace {

constexpr int E = Grid::Empty;
using Line = Grid::Line;

// A line pushed toward index 0, as a move does it.
Line Pushed(Line line) {
    // The first slide brings tiles together so that merging sees them as neighbours, and the
    // second closes the holes that merging leaves. For example, 1, empty, 1 becomes 1, 1, empty,
    // and then 2, empty, empty.
    Grid::MoveBuffer(line);
    Grid::MergeBuffer(line);
    Grid::MoveBuffer(line);
    return line;
}

// A tile made by a merge does not merge again in the same push: four 2-tiles give two 4-tiles, not
// an 8. Lines of three cells follow the same rules as lines of four.
TEST(Lines2048, SlideAndMergeTowardIndexZero) {
    // Values: 0 is the 2-tile, 1 the 4-tile, 2 the 8-tile.
    const std::pair<Line, Line> cases[] = {
        {{0, 0, 1, 1}, {1, 2, E, E}},  // 2,2,4,4 -> 4,8
        {{0, 0, 0, 0}, {1, 1, E, E}},  // 2,2,2,2 -> 4,4
        {{1, E, 1}, {2, E, E}},        // 4,_,4 -> 8
        {{0, 0, 0}, {1, 0, E}},        // the pair nearest index 0 merges first
        {{E, E, E, 0}, {0, E, E, E}},
        {{1, 0, 1, 0}, {1, 0, 1, 0}},  // nothing to do
    };
    for (const auto& [line, expected] : cases) EXPECT_EQ(Pushed(line), expected);
}

TEST(Lines2048, TheTestsWithoutMovingAgreeWithTheMoveOnEveryLine) {
    // Every line of four cells holding nothing, a 2 or a 4.
    for (int code = 0; code < 81; ++code) {
        Line line;
        // Reads the code as four base-3 digits, lowest first, and takes 1 from each, so digit 0
        // gives the hole. Code 5 has the digits 2, 1, 0, 0 and yields 1, 0, hole, hole.
        for (int i = 0, c = code; i < 4; ++i, c /= 3) line.push_back(c % 3 - 1);
        // Both tests are needed: 0, 0, hole, hole has no gap to close but does merge, while hole,
        // 0, hole, hole only slides.
        const bool wouldChange = Grid::MoveBufferProvera(line) || Grid::MergeBufferProvera(line);
        EXPECT_EQ(wouldChange, Pushed(line) != line) << code;
    }
}

class Board2048 : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = engine::GameObject::Create("GridCanvas");
        Grid::NovacZarada = Grid::dupliNovac = Grid::Nema = 0;
    }
    void TearDown() override {
        Grid::NovacZarada = Grid::dupliNovac = Grid::Nema = 0;
        EngineTest::TearDown();
    }
    // Rows from the top down, as the board is seen.
    static void Fill(Grid& g, const std::vector<std::vector<int>>& rows) {
        // The first row given is the top one, which the grid stores as row 3.
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) g.SetValue(3 - r, c, rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    }
    static int Tiles(const Grid& g) {
        int n = 0;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) n += g.value(r, c) != E;
        return n;
    }
    engine::GameObject* canvas = nullptr;
};

TEST_F(Board2048, ANewBoardHoldsTwoSmallTilesAndItsCellsAreNamedRowFirst) {
    Grid g(4, {}, canvas);
    EXPECT_EQ(Tiles(g), 2);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_TRUE(g.value(r, c) == E || g.value(r, c) == 0 || g.value(r, c) == 1);
    engine::GameObject* cell = canvas->FindChild("Tile[2,1]");
    ASSERT_NE(cell, nullptr);
    // The name gives row, then column, but the position has the column as x and the row as y: row
    // 2, column 1 stands at x 1, y 2.
    EXPECT_EQ(cell->transform().position(), (engine::Vector3{1, 2, 1}));
}

TEST_F(Board2048, TheSameSeedDealsTheSameTiles) {
    auto deal = [&] {
        // Seeding inside the lambda gives both deals the same start. The move is included so that
        // tiles dealt after the opening two are compared as well.
        engine::Random::InitState(7);
        Grid g(4, {}, canvas);
        g.MakeMove(Direction::Up);
        std::vector<int> cells;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) cells.push_back(g.value(r, c));
        return cells;
    };
    EXPECT_EQ(deal(), deal());
}

TEST_F(Board2048, ASwipeTowardAFullWallChangesNothingButIsStillChecked) {
    Grid g(4, {}, canvas);
    Fill(g, {{0, 1, E, E}, {1, 0, E, E}, {0, E, E, E}, {2, 3, 2, E}});
    g.MakeMove(Direction::Left);
    EXPECT_EQ(Tiles(g), 8);  // no new tile
    EXPECT_EQ(Grid::NovacZarada, 0);
    // Left still fails, yet the count ends at 0, because a direction that can move clears the
    // failures counted before it.
    g.CheckFinal();
    EXPECT_EQ(Grid::Nema, 0);  // right, up and down can still move
}

TEST_F(Board2048, AStuckBoardCountsFourFailedTestsInOneCheck) {
    Grid g(4, {}, canvas);
    // A checkerboard with one hole at the top left. Right and down both fail here, but left and up
    // succeed between them, so only the failure of down remains.
    Fill(g, {{E, 1, 0, 1}, {1, 0, 1, 0}, {0, 1, 0, 1}, {1, 0, 1, 0}});
    g.CheckFinal();
    EXPECT_EQ(Grid::Nema, 1);  // left and up can fill the hole; down, the last test, cannot
    // The 0 put into the hole has a 1 beside it and a 1 below it, so the full board holds no pair
    // and each direction fails.
    g.SetValue(3, 0, 0);
    g.CheckFinal();
    EXPECT_EQ(Grid::Nema, 4);
    g.CheckFinal();
    EXPECT_EQ(Grid::Nema, 4);  // each check counts its own tests
}

TEST_F(Board2048, AFullBoardTakesNoTile) {
    Grid g(4, {}, canvas);
    Fill(g, {{0, 1, 0, 1}, {1, 0, 1, 0}, {0, 1, 0, 1}, {1, 0, 1, 0}});
    // A full board is refused with a false return and a log entry; no tile is overwritten to make
    // room.
    EXPECT_FALSE(g.AddRandom());
    EXPECT_TRUE(engine::Log::Contains("Cannot add random tile! Grid is full."));
}

TEST_F(Board2048, AboutOneMoveInElevenPaysACoinToBothCounters) {
    engine::Random::InitState(3);
    Grid g(4, {}, canvas);
    int moves = 0;
    for (int i = 0; i < 2000; ++i) {
        // Starting over above 12 tiles keeps holes on the board, so the run cannot end stuck.
        // Resets are not counted as moves.
        if (Tiles(g) > 12) g.Reset();
        const Direction d = static_cast<Direction>(i % 4);
        // Moves that would change nothing are skipped, since they would add to the divisor without
        // a chance of a coin.
        if (!g.MoveProvera(d)) continue;
        g.MakeMove(d);
        ++moves;
    }
    EXPECT_EQ(Grid::NovacZarada, Grid::dupliNovac);
    // 1/11 is about 0.091, so shares from about 0.071 to 0.111 pass. The fixed seed makes the
    // result repeatable.
    EXPECT_NEAR(static_cast<double>(Grid::NovacZarada) / moves, 1.0 / 11, 0.02);
}

} // namespace
