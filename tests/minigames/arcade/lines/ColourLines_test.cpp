/*
 * Plays the line-drawing board with pointer drags and reads the result from tagged arrows and
 * fills, shown panels, static flags and stored preferences. Each test starts on an opened scene
 * that has run two frames; a test that needs other stored values writes them first and then opens
 * the scene again, because they are picked up on opening. A drag leaves arrows and lit fills,
 * three finished paths can complete the level, and a win pays coins into the stored count. The
 * finished flags and the clock are static, so the tests read them without going through a
 * component.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/PrefKeys.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "host/ads/adsKovo.h"
#include "minigames/arcade/lines/DrawLinesManager.h"
#include "minigames/arcade/lines/Grid1.h"
#include "minigames/arcade/lines/KockaEnter.h"
#include "support/MiniGameFixture.h"

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Vector3;

namespace {

constexpr int kColourLines = 16;

// The centre of a cell of the shown board (column, row from the bottom left), at the
// balls' depth.
Vector3 At(float col, float row) { return {(col - 1) * 0.9f, (row - 1) * 0.9f, 5}; }

class ColourLines : public testkit::MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        Start();
    }
    // Called again by tests that have changed the preferences. The manager is looked up anew each
    // time, since the pointer from the scene before does not belong to the board now open.
    void Start() {
        Open(kColourLines);
        game = &Component<DrawLinesManager>("ManagerDriveLine");
        Frames(2);  // the level lays out its board, its balls start
    }
    static int Arrows(const char* tag) { return static_cast<int>(GameObject::FindGameObjectsWithTag(tag).size()); }
    // The fills of a colour that are lit, by the row they are in.
    static std::vector<int> LitRows(const char* fillTag) {
        std::vector<int> rows;
        // The row is found by undoing the formula of At: a fill at y = -0.9 gives -1 + 1 = row 0,
        // one at y = 0.9 gives row 2. Rounding absorbs small float errors.
        for (GameObject* fill : GameObject::FindGameObjectsWithTag(fillTag))
            if (fill->GetComponent<engine::SpriteRenderer>()->enabled())
                rows.push_back(static_cast<int>(std::lround(fill->transform().position().y / 0.9f)) + 1);
        return rows;
    }
    // Draws the three rows of level 0, or the three columns of level 1.
    void SolveRows() {
        for (int row = 0; row < 3; ++row) Drag({At(0, row), At(2, row)});
    }
    void SolveColumns() {
        for (int col = 0; col < 3; ++col) Drag({At(col, 0), At(col, 2)});
    }
    DrawLinesManager* game = nullptr;
};

TEST_F(ColourLines, AFinishedPathKeepsItsArrowsAndLightsItsCells) {
    Drag({At(0, 0), At(2, 0)});
    Frame();
    EXPECT_TRUE(KockaEnter::Zavrseno);
    // Three cells are joined by two steps, and each step leaves one arrow. The cells under the two
    // balls are lit as well, hence three fills in row 0.
    EXPECT_EQ(Arrows("plava"), 2);
    EXPECT_EQ(LitRows("PlavChild"), (std::vector<int>{0, 0, 0}));
    // An unfinished path is wiped when the finger lifts; the finished one stays.
    Drag({At(0, 1), At(1, 1)});
    Frame();
    EXPECT_EQ(Arrows("Crvene"), 0);
    EXPECT_FALSE(KockaEnter::ZavrsenoC);
    EXPECT_EQ(Arrows("plava"), 2);
    EXPECT_TRUE(LitRows("CrvenChild").empty());
}

TEST_F(ColourLines, PathsThatDoNotReachTheOtherBallAreWiped) {
    // Back to the ball it started from.
    Drag({At(0, 1), At(1, 1), At(0, 1)});
    Frame();
    EXPECT_FALSE(KockaEnter::ZavrsenoC);
    EXPECT_EQ(Arrows("Crvene"), 0);
    // Into a ball of another colour: the red ball above the blue one.
    Down(At(0, 0));
    Move(At(0, 0.5f));
    Move(At(0, 1));
    EXPECT_EQ(Arrows("plava"), 0);
    // The finger is still down here: touching the other ball ends the drawing at once, without
    // waiting for the lift.
    EXPECT_FALSE(KockaEnter::StartDrawing);
    Up(At(0, 1));
    // Off the top of the board: the rest of the drag lays nothing.
    Down(At(0, 2));
    Move(At(0.5f, 2));
    Move(At(1, 2));
    EXPECT_EQ(Arrows("Zelene"), 1);
    // Climbs in steps of a tenth of a cell to about row 3.2. The top row ends half a cell above
    // its centre, at 2.5, so the finger is well outside before it comes back along row 2 to the
    // second ball of the pair.
    for (float y = 2; y <= 3.2f; y += 0.1f) Move(At(1, y));
    EXPECT_EQ(Arrows("Zelene"), 0);
    for (float x = 1; x <= 2; x += 0.1f) Move(At(x, 2));
    Up(At(2, 2));
    EXPECT_EQ(Arrows("Zelene"), 0);
    EXPECT_FALSE(KockaEnter::ZavrsenoZ);
}

TEST_F(ColourLines, ALevelWonPaysTwoCoinsAndContinueOpensTheNext) {
    SolveRows();
    EXPECT_TRUE(Shown("Completed"));
    EXPECT_FALSE(Shown("Level0"));
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kDrawPare), 2);
    EXPECT_EQ(Component<engine::Text>("PareText").text, "2");
    Frame();
    EXPECT_EQ(Arrows("plava") + Arrows("Crvene") + Arrows("Zelene"), 0);
    // A value other than 10, so that the check below shows Continue setting the clock back.
    Grid1::Timer = 3;
    Click("Continue");
    EXPECT_TRUE(Shown("Level1"));
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kLevelBroj), 1);
    EXPECT_EQ(Grid1::Timer, 10);
}

TEST_F(ColourLines, StoredCoinsAtTheLimitStayThere) {
    // One below the largest int. The win adds two, which would overflow, so the count stops at
    // 2147483647.
    PlayerPrefs::SetInt(PrefKeys::kDrawPare, 2147483646);
    Start();
    SolveRows();
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kDrawPare), 2147483647);
}

TEST_F(ColourLines, ThreeFinishedPathsOfFiveArrowsOrFewerWinNothing) {
    // Level 0 laid out again with each pair side by side: one arrow a path.
    Start();
    // No frame runs between this opening and the changes below, so the board is laid out from the
    // new positions once Frames is called.
    Open(kColourLines);
    auto& grid = Component<Grid1>("Level0");
    grid.pozicijaPlave2 = {1, 0};
    grid.pozicijaCrvene2 = {1, 1};
    grid.pozicijaZelene2 = {1, 2};
    Frames(2);
    for (int row = 0; row < 3; ++row) Drag({At(0, row), At(1, row)});
    // All three flags are set, yet the paths hold 3 arrows in all where the usual layout gives 3 x
    // 2 = 6. Finished paths alone do not win.
    EXPECT_TRUE(KockaEnter::Zavrseno && KockaEnter::ZavrsenoC && KockaEnter::ZavrsenoZ);
    EXPECT_FALSE(Shown("Completed"));
}

TEST_F(ColourLines, PressingAnArrowOfAFinishedPathErasesIt) {
    Drag({At(0, 0), At(2, 0)});
    Frame();
    // Midway between the centres of the first two cells of row 0, x = -0.9 and x = 0, where the
    // first arrow lies. Pressing this one takes the path's other arrow away too.
    Down({-0.45f, -0.9f, 0});
    Up({-0.45f, -0.9f, 0});
    EXPECT_EQ(Arrows("plava"), 0);
    EXPECT_FALSE(KockaEnter::Zavrseno);
    EXPECT_TRUE(LitRows("PlavChild").empty());
}

TEST_F(ColourLines, TheClockShowsZeroForItsLastHalfSecondThenTheGameIsOver) {
    adsKovo::IMA_rewardVideo = true;  // no coins yet: no offer all the same
    auto& timer = Component<engine::Text>("TimerText");
    while (Grid1::Timer > 0.5f) Frame();
    // The loop leaves at the first value not above 0.5, which is shown as 0, while the game goes
    // on until the clock is below 0.
    EXPECT_EQ(timer.text, "0");
    while (Grid1::Timer >= 0) {
        EXPECT_FALSE(Shown("GameOver"));
        Frame();
    }
    EXPECT_TRUE(Shown("GameOver"));
    EXPECT_FALSE(Shown("WatchVideo"));
    EXPECT_FALSE(Shown("Level0"));
    Seconds(0.2);
    EXPECT_EQ(Component<engine::Text>("TextScore").text, "0");
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kDrawPare, -1), 0);
}

TEST_F(ColourLines, AVideoRewardIsKeptThroughTheNextLevelWon) {
    OnDevice();
    MakeBootObjects();
    SolveRows();
    Click("Continue");
    adsKovo::IMA_rewardVideo = true;
    // A new level starts with 10 seconds on the clock, so this runs it out just after Level1 has
    // opened.
    Seconds(10.1);
    ASSERT_TRUE(Shown("WatchVideo"));
    Click("gledajVideoZaDupliCoins");
    // The result is dropped: reading the calls here keeps those made so far out of the comparison
    // below.
    HostCalls();
    VideoWatched("DupliCoinsDrawLines");
    // Two coins for level 0 and the same two again for the video.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kDrawPare), 4);
    EXPECT_EQ(Component<engine::Text>("Text").text, "2  EXTRA");
    EXPECT_TRUE(Shown("ThanksForWatching"));
    EXPECT_EQ(HostCalls(), std::vector<std::string>{"callFlurry_single DoubleCoins_DrawLines"});
    Click("Close");
    Seconds(0.2);
    EXPECT_EQ(Component<engine::Text>("TextScore").text, "4");  // twice the visit's coins

    Click("ContinueOver");
    Frames(2);
    ASSERT_TRUE(Shown("Level1"));
    SolveColumns();
    EXPECT_TRUE(Shown("Completed"));
    // 4 + 2: the win adds to a count that includes the reward. Had the visit gone on from its old
    // count of 2, this would read 4.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kDrawPare), 6);
}

TEST_F(ColourLines, AfterTheTenthLevelComesTheFirst) {
    // Levels are counted from 0, so 9 is the tenth.
    PlayerPrefs::SetInt(PrefKeys::kLevelBroj, 9);
    Start();
    ASSERT_TRUE(Shown("Level9"));
    Drag({At(2, 0), At(2, 2)});
    Drag({At(0, 0), At(0, 2)});
    Drag({At(1, 0), At(1, 2)});
    ASSERT_TRUE(Shown("Completed"));
    Click("Continue");
    EXPECT_TRUE(Shown("Level0"));
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kLevelBroj), 0);
}

TEST_F(ColourLines, AStoredLevelThatIsNoLevelOpensTheFirst) {
    // -1 and 10 lie just outside the valid range of 0 to 9.
    for (int stored : {57, -1, 10}) {
        PlayerPrefs::SetInt(PrefKeys::kLevelBroj, stored);
        engine::Log::Clear();
        Start();
        EXPECT_TRUE(Shown("Level0")) << stored;
        EXPECT_TRUE(engine::Log::Contains("LevelBroj " + std::to_string(stored) + " is no level of this board")) << stored;
    }
    PlayerPrefs::DeleteKey(PrefKeys::kLevelBroj);
    // Text under a key that is read as a number leads to level 0 as well.
    PlayerPrefs::SetString(PrefKeys::kLevelBroj, "nine");
    Start();
    EXPECT_TRUE(Shown("Level0"));
    // The larger boards have no levels: opening one opens nothing.
    engine::Log::Clear();
    GameObject::Find("ManagerDriveLine")->SendMessage("Open4x4");
    EXPECT_TRUE(engine::Log::Contains("no levels on this board"));
    EXPECT_FALSE(Shown("Object4x4"));
}

TEST_F(ColourLines, TheBackKeyPausesTheGame) {
    engine::Input::PushKeyDown(engine::KeyCode::Escape);
    Frame();
    engine::Input::PushKeyUp(engine::KeyCode::Escape);
    EXPECT_TRUE(Shown("PauseMeni"));
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    EXPECT_FALSE(Shown("GridSve"));
    // Taken once the pause has taken hold. With the time scale at 0 a frame subtracts nothing, so
    // the clock must be exactly equal after 30 frames.
    const float left = Grid1::Timer;
    Frames(30);
    EXPECT_EQ(Grid1::Timer, left);
    Click("PlayButton");
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_TRUE(Shown("Level0"));
}

} // namespace
