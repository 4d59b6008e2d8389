/*
 * Checks the board array, its matches and the hint search on small boards written as text, without
 * the game's scene. Lay turns each letter into a piece with a Shape and puts it into the array,
 * the calls under test run on that array, and Cells turns the pieces they return into pairs of row
 * and column. The clock of ShapesManager is shared static state: reading matches adds to it, and
 * the hint search needs it above 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/util/Random.h"
#include "minigames/arcade/match3/Shape.h"
#include "minigames/arcade/match3/ShapesArray.h"
#include "minigames/arcade/match3/ShapesManager.h"
#include "minigames/arcade/match3/Utilities.h"
#include "support/EngineFixture.h"

using engine::GameObject;

namespace {

// A board from rows of letters, the top row first; '.' is an empty cell, a capital a
// bonus piece of that colour.
class Board : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Hints are given only while the clock runs, so it has to be above 0 before a test asks
        // for one.
        ShapesManager::Timer = 40;
    }
    void TearDown() override {
        // The clock is static and outlives the test, so it is put back for whichever test runs
        // next.
        ShapesManager::Timer = 0;
        EngineTest::TearDown();
    }
    void Lay(const std::vector<std::string>& rows) {
        // A new array leaves every cell that the letters do not reach empty, also when a test lays
        // a second board.
        shapes = ShapesArray();
        const int top = static_cast<int>(rows.size()) - 1;
        for (int i = 0; i <= top; ++i)
            for (int c = 0; c < static_cast<int>(rows[static_cast<std::size_t>(i)].size()); ++c) {
                const char letter = rows[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)];
                if (letter == '.') continue;
                GameObject* go = GameObject::Create("piece");
                go->AddComponent<engine::SpriteRenderer>();
                auto& s = go->AddComponent<Shape>();
                // The type is built from the lower-case letter, so a bonus piece B has the same
                // type as b and lines up with it. The first string lands on the highest row: of
                // eight strings it is row 7, and the last is row 0.
                s.Assign(std::string("Bubl_") + static_cast<char>(std::tolower(letter)), top - i, c);
                if (std::isupper(static_cast<unsigned char>(letter))) s.Bonus = BonusType::DestroyWholeRowColumn;
                shapes.Set(top - i, c, go);
            }
    }
    GameObject* At(int row, int col) const { return shapes(row, col); }
    // Reads the row and column kept in each Shape, not the slot in the array. Being a set, the
    // result has no order and merges duplicates.
    static std::set<std::pair<int, int>> Cells(const std::vector<GameObject*>& pieces) {
        std::set<std::pair<int, int>> out;
        for (GameObject* p : pieces) out.insert({p->GetComponent<Shape>()->Row, p->GetComponent<Shape>()->Column});
        return out;
    }
    ShapesArray shapes;
};

TEST_F(Board, CrossingLinesGiveBothWithTheSharedPieceOnce) {
    Lay({"ab....",
         "ab....",
         "bbb...",
         "ab....",
         "cacaca",
         "acacac",
         "cacaca",
         "acacac"});
    // The piece at (5, 1) lies in a row of three b's and in a column of four, rows 4 to 7. They
    // share one piece, which gives 3 + 4 - 1 = 6 cells.
    const MatchesInfo m = shapes.GetMatches(At(5, 1));
    EXPECT_EQ(Cells(m.MatchedCandy()),
              (std::set<std::pair<int, int>>{{5, 0}, {5, 1}, {5, 2}, {4, 1}, {6, 1}, {7, 1}}));
    EXPECT_EQ(m.BonusesContained, BonusType::None);
}

TEST_F(Board, ALineWithABonusPieceTakesTheWholeRowAndSetsTheFlagOnce) {
    Lay({"acacac",
         "cacaca",
         "acacac",
         "cacaca",
         "acacac",
         "cacaca",
         "bcacac",
         "bBbaca"});
    // The line itself is the three b's in columns 0 to 2, and the bonus piece in column 1 widens
    // it to all six columns. The two b's in column 0 are too few for a line of their own.
    const MatchesInfo m = shapes.GetMatches(At(0, 0));
    // Row 0 whole, the flag set.
    EXPECT_EQ(Cells(m.MatchedCandy()).size(), 6u);
    EXPECT_EQ(m.BonusesContained, BonusType::DestroyWholeRowColumn);
    EXPECT_TRUE(ShapesArray::ContainsDestroyRowColumnBonus(shapes.GetEntireRow(At(0, 0))));
    EXPECT_FALSE(ShapesArray::ContainsDestroyRowColumnBonus({At(0, 1)}));  // fewer than three
}

TEST_F(Board, ReadingTheMatchesBuysTimeEachTime) {
    Lay({"aaa"});
    const MatchesInfo m = shapes.GetMatches(At(0, 0));
    // Reading the matches has side effects: each call of MatchedCandy adds 0.1 to the clock and
    // writes one log entry. Code that needs the pieces twice without buying more time has to keep
    // the returned list.
    const float before = ShapesManager::Timer;
    m.MatchedCandy();
    m.MatchedCandy();
    EXPECT_NEAR(ShapesManager::Timer - before, 0.2f, 1e-5f);
    EXPECT_EQ(engine::Log::Count("Puklo"), 2u);
}

TEST_F(Board, SwapsAreUndoneAndAnUndoWithoutASwapIsRefused) {
    shapes.UndoSwap();
    EXPECT_TRUE(engine::Log::Contains("Backup is null"));
    Lay({"ab"});
    GameObject* a = At(0, 0);
    shapes.Swap(a, At(0, 1));
    EXPECT_EQ(At(0, 1), a);
    // A swap changes both the array and the position kept in the Shape, so the undo has to restore
    // both.
    EXPECT_EQ(a->GetComponent<Shape>()->Column, 1);
    shapes.UndoSwap();
    EXPECT_EQ(At(0, 0), a);
    EXPECT_EQ(a->GetComponent<Shape>()->Column, 0);
}

TEST_F(Board, ACollapseLetsPiecesFallIntoTheEmptiedCells) {
    Lay({"b.",
         "..",
         "a.",
         "..",
         ".."});
    GameObject* a = At(2, 0);
    GameObject* b = At(4, 0);
    // Piece a falls from row 2 to row 0 and b from row 4 to row 1, keeping their order.
    // MaxDistance is the longer fall, 3. Column 1 holds no pieces and adds nothing.
    const AlteredCandyInfo moved = shapes.Collapse({0, 1});
    EXPECT_EQ(At(0, 0), a);
    EXPECT_EQ(At(1, 0), b);
    EXPECT_EQ(b->GetComponent<Shape>()->Row, 1);
    EXPECT_EQ(moved.MaxDistance, 3);
    EXPECT_EQ(moved.AlteredCandy().size(), 2u);
    // A column has eight cells however few rows were laid; two are filled, so six are empty.
    EXPECT_EQ(shapes.GetEmptyItemsOnColumn(0).size(), 6u);
}

TEST_F(Board, ThePatternsNeverLookPastTheBoardsEdges) {
    // Two a's at the left edge, with a third only a wrapped board would put next to them.
    Lay({"aa...a"});
    EXPECT_FALSE(Utilities::CheckHorizontal1(0, 0, shapes));
    EXPECT_FALSE(Utilities::CheckHorizontal3(0, 0, shapes));
    // A vertical pair on row 0 is never compared with a row below.
    Lay({"a.....",
         "a....."});
    EXPECT_FALSE(Utilities::CheckVertical1(0, 0, shapes));
    EXPECT_FALSE(Utilities::CheckVertical3(0, 0, shapes));
    // The forms that fit are found.
    Lay({".a....",
         "a.....",
         "a....."});
    // The pair fills rows 0 and 1 of column 0. The third a at (2, 1) is one step beside (2, 0),
    // where it would complete the column.
    EXPECT_TRUE(Utilities::CheckVertical2(0, 0, shapes).has_value());
}

// A board without any pair of equal neighbours.
const std::vector<std::string> kNoPairs{"defabc", "abcdef", "defabc", "abcdef", "defabc", "abcdef", "defabc", "abcdef"};

TEST_F(Board, ACandidateFoundLowIsTakenOnlyOnceTheScanReachesRowFour) {
    std::vector<std::string> rows = kNoPairs;
    rows[6] = "ggfabc";  // a pair on row 1 with a third on row 0, one swap away
    rows[7] = "abgdef";
    Lay(rows);
    const auto hint = Utilities::GetPotentialMatches(shapes);
    ASSERT_TRUE(hint.has_value());
    // Moving the piece at (0, 2) up to (1, 2) would complete the row of three.
    EXPECT_EQ(Cells(*hint), (std::set<std::pair<int, int>>{{1, 0}, {1, 1}, {0, 2}}));
    Lay(kNoPairs);
    EXPECT_FALSE(Utilities::GetPotentialMatches(shapes).has_value());
    // The same board that gave a hint above, so only the clock can be the reason for getting none.
    Lay(rows);
    ShapesManager::Timer = 0;  // the clock is out: no hint
    EXPECT_FALSE(Utilities::GetPotentialMatches(shapes).has_value());
}

TEST_F(Board, WithThreeCandidatesTheLastFoundIsNeverPicked) {
    // Three patterns match at the first cell; the third, down column 0, is never the hint.
    std::vector<std::string> rows = kNoPairs;
    rows[5] = "agcdef";
    rows[6] = "gegabc";
    rows[7] = "ggcgef";
    // The pair (0, 0), (0, 1) can be completed from (1, 2) or from (0, 3), and the pair (0, 0),
    // (1, 0) from (2, 1).
    Lay(rows);
    std::set<std::set<std::pair<int, int>>> picked;
    // Fixed seeds make the picks repeatable. The set must hold exactly the first two candidates,
    // so each of them has to turn up within the 40 seeds and the third in none.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        const auto hint = Utilities::GetPotentialMatches(shapes);
        ASSERT_TRUE(hint.has_value());
        picked.insert(Cells(*hint));
    }
    EXPECT_EQ(picked, (std::set<std::set<std::pair<int, int>>>{{{0, 0}, {0, 1}, {1, 2}}, {{0, 0}, {0, 1}, {0, 3}}}));
}

TEST_F(Board, TheHintFadesDownAndBackUpAndNotAtAllOnceTheClockIsOut) {
    Lay({"a"});
    auto* renderer = At(0, 0)->GetComponent<engine::SpriteRenderer>();
    // A coroutine needs a component to run on, and AnimatePotentialMatches comes without one; this
    // empty behaviour is its host.
    struct Runner : engine::Behaviour {};
    auto& runner = GameObject::Create("runner")->AddComponent<Runner>();
    runner.StartCoroutine(Utilities::AnimatePotentialMatches({At(0, 0)}));
    EXPECT_FLOAT_EQ(renderer->color.a, 1.f);
    Seconds(0.33);  // seven steps down
    // The starting 1 counts as the first of the seven values: 1, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4.
    EXPECT_NEAR(renderer->color.a, 0.4f, 1e-5f);
    Seconds(0.7);
    EXPECT_NEAR(renderer->color.a, 0.9f, 1e-5f);
    renderer->color.a = 1;
    ShapesManager::Timer = 0;
    runner.StartCoroutine(Utilities::AnimatePotentialMatches({At(0, 0)}));
    EXPECT_FLOAT_EQ(renderer->color.a, 1.f);
}

TEST_F(Board, PiecesCheckTheirArguments) {
    Shape s;
    EXPECT_FALSE(s.IsSameType(nullptr));
    EXPECT_TRUE(engine::Log::Contains("otherShape"));
    EXPECT_FALSE(s.Assign("", 1, 1));
    EXPECT_TRUE(engine::Log::Contains("type"));
    // The refused call wrote nothing: Row keeps its 0 although 1 was passed.
    EXPECT_EQ(s.Row, 0);
}

} // namespace
