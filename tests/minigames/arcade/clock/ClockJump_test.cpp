/*
 * Tests a game in which a point is launched from clock to clock, from the number formats of its
 * level files up to whole runs with stars, coins and continues. Plain tests check the conversions,
 * and the scene tests let a level load, launch the point through LevelControl and set it down on a
 * clock or off the screen. Most scene tests write their own level files first, which has to happen
 * before the scene is opened. Progress is kept in the shared GameManagerData and in PlayerPrefs,
 * so tests set the level or stars there and read the results back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/PrefKeys.h"
#include "engine/core/Log.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/io/DataFolders.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "host/ads/adsKovo.h"
#include "minigames/arcade/clock/ChapterControl.h"
#include "minigames/arcade/clock/ClockControl.h"
#include "minigames/arcade/clock/DataObject.h"
#include "minigames/arcade/clock/GameManagerData.h"
#include "minigames/arcade/clock/LevelControl.h"
#include "minigames/arcade/clock/LevelUi.h"
#include "minigames/arcade/clock/Pont.h"
#include "minigames/arcade/clock/SpawmPoint.h"
#include "minigames/arcade/clock/UiControl.h"
#include "support/MiniGameFixture.h"

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Vector3;

namespace {

constexpr int kClockJump = 4;
constexpr int kReturn = 7;

TEST(ClockLevels, EightWholeNumbersGiveAPlaceAndASizeInSixtieths) {
    // Numbers go in pairs, whole units and then sixtieths that are added: 1 and 30 give 1.5, while
    // -2 and 15 give -2 + 0.25 = -1.75, not -2.25. Depth is not in the file: it is 0 for the place
    // and 2 for the size.
    const DataObject d(1, 30, -2, 15, 0, 45, 0, 45);
    EXPECT_EQ(d.position, Vector3(1.5f, -1.75f, 0));
    EXPECT_EQ(d.scale, Vector3(0.75f, 0.75f, 2));
}

TEST(ClockLevels, TimeIsShownInTenthsAndWinsStarsByTheTwoSeconds) {
    struct Case {
        int tenths;
        const char* text;
        int stars;
    };
    // The cases sit on both sides of each limit: 60 tenths still earn three stars and 59 two, 40
    // still two and 39 one. A full second is written without a decimal, so 60 gives 6.
    const Case cases[] = {{100, "10", 3}, {99, "9.9", 3}, {60, "6", 3}, {59, "5.9", 2},
                          {40, "4", 2},   {39, "3.9", 1}, {2, "0.2", 1}, {1, "0.1", 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(LevelControl::TimeText(c.tenths), c.text);
        EXPECT_EQ(LevelControl::StarsFor(c.tenths), c.stars) << c.tenths;
    }
}

// Needs the engine but no scene: the chapter objects are built by hand.
class ClockChapters : public testkit::EngineTest {};

TEST_F(ClockChapters, AChapterIsLockedUntilItsFirstLevelIsUnlocked) {
    GameManagerData data;
    data.levelUnlock = 21;
    for (int chapter : {1, 2, 3}) {
        GameObject* o = GameObject::Create("Chapter");
        // The object stays inactive until chapter, data and lock are set, so that whatever runs on
        // activation finds them filled in.
        o->SetActive(false);
        auto& c = o->AddComponent<ChapterControl>();
        c.chapter = chapter;
        c.gameData = &data;
        c.Lock = GameObject::Create("Lock", o);
        o->SetActive(true);
        // With levelUnlock at 21 the first two chapters lose their lock and the third keeps it.
        EXPECT_EQ(c.Lock->activeSelf(), chapter == 3) << chapter;
    }
}

class ClockJump : public testkit::MiniGameTest {
protected:
    // Unlike the other games' fixtures this one does not open the scene, so that a test can first
    // write its level files and prefs.
    void SetUp() override {
        MiniGameTest::SetUp();
        MakeBootObjects();
    }
    // The folder is deleted only after the base has taken down the game that reads from it.
    // folder_ is empty in tests that use the game's own levels.
    void TearDown() override {
        MiniGameTest::TearDown();
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
    }
    // A read-only folder with the game's state machines and these level files only.
    void UseLevels(const std::map<int, std::string>& files) {
        // The folder in use is asked for before it is replaced below, because the state machines
        // are copied out of it.
        const std::filesystem::path data = engine::DataFolders::ReadOnly();
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/pethouse-clocks-XXXXXX";
        folder_ = mkdtemp(pattern);
        std::filesystem::copy(data / "controllers", folder_ / "controllers");
        std::filesystem::create_directory(folder_ / "ClockLevels");
        // The text is written as it is, so a test can also supply broken files; a level not in the
        // map has no file at all.
        for (const auto& [n, text] : files) std::ofstream(folder_ / "ClockLevels" / (std::to_string(n) + ".json")) << text;
        engine::DataFolders::SetReadOnly(folder_);
    }
    // A level of `count` clocks in a row of rows, 1.2 apart.
    static std::string Row(int count) {
        std::string out = "[";
        for (int i = 0; i < count; ++i) {
            // Four clocks fill a row, then the next one begins. Clock 5 gets column 1 and row 1
            // and is written as -1, 12, -1, 0, which is the place (-0.8, -1); the size 0, 30 is
            // half a unit.
            const int col = i % 4, row = i / 4;
            out += std::string(i ? "," : "") + "{\"p\":[" + std::to_string(col - 2) + ",12," + std::to_string(row * 1 - 2) +
                   ",0],\"s\":[0,30,0,30]}";
        }
        return out + "]";
    }
    // Fetches everything through the canvas's UiControl. The data is the one shared object the
    // game works on, so a level or star count set through it takes effect in the game.
    void OpenGame() {
        Open(kClockJump);
        ui = &Component<UiControl>("Canvas");
        control = ui->control;
        point = control->point;
        data = &GameManagerData::Shared();
    }
    void PlayFromLevelOne() {
        ASSERT_TRUE(Click("ButtonLevel"));
        Frame();
    }
    GameObject& Child(int i) { return control->transform().GetChild(i)->gameObject(); }
    // Counts active children only, since clocks that a level does not need stay in place as hidden
    // children.
    int ShownClocks() {
        int n = 0;
        for (int i = 0; i < control->transform().childCount(); ++i) n += Child(i).activeSelf();
        return n;
    }
    // Launches the point and puts it on the next clock still standing.
    void ReachNextClock() {
        // Stays at -1 if no other clock is left. The clock the point starts from is skipped,
        // because launching from it and landing on it would be no arrival.
        int target = -1;
        for (int i = 0; i < control->transform().childCount() && target < 0; ++i)
            if (Child(i).activeSelf() && Child(i).GetComponent<ClockControl>() != control->currenClock) target = i;
        ASSERT_GE(target, 0);
        // The same call that a press makes in play: it switches the point on and sends it off.
        control->InputControl();
        ASSERT_TRUE(point->gameObject().activeSelf());
        // With its direction cleared the point stays where it is put, so the contact does not
        // depend on where the clock's hand was pointing.
        point->_axis = {};
        point->transform().SetPosition(Child(target).transform().position());
        // The contact comes with the next fixed step.
        for (int i = 0; i < 3 && point->gameObject().activeSelf(); ++i) Frame();
        // The point is switched off when it lands, which is how the helper knows that the arrival
        // was taken.
        ASSERT_FALSE(point->gameObject().activeSelf());
    }
    void Reach(int clocks) {
        for (int i = 0; i < clocks; ++i) ReachNextClock();
    }
    // Launches the point off the screen.
    void LoseTheRun() {
        control->InputControl();
        point->_axis = {};
        // Far outside any level, so the next frame sees the point off the screen and ends the run.
        point->transform().SetPosition({100, 0, 0});
        Frame();
        // Which of the two panels comes depends on the coins earned and on a video being ready;
        // either one means that the run is over.
        ASSERT_TRUE(Shown("Gameover") || Shown("WatchVideo"));
    }
    // A won level is followed by a pause; 61 frames are enough to outlast it.
    void NextLevelStarts() { Frames(61); }
    static int Stored() { return PlayerPrefs::GetInt(PrefKeys::kUkupnoCoinsClocks); }

    UiControl* ui = nullptr;
    LevelControl* control = nullptr;
    Pont* point = nullptr;
    GameManagerData* data = nullptr;

private:
    std::filesystem::path folder_;
};

TEST_F(ClockJump, LevelOneStandsAsItsFileSaysWithTenSeconds) {
    OpenGame();
    EXPECT_TRUE(Shown("LevelMenu"));
    PlayFromLevelOne();
    ASSERT_EQ(control->CountClockConst, 3);
    // Reads the game's own level file; its first clock has the same numbers as the conversion test
    // above.
    EXPECT_EQ(Child(0).transform().position(), Vector3(1.5f, -1.75f, 0));
    EXPECT_EQ(Child(0).transform().localScale(), Vector3(0.75f, 0.75f, 2));
    // The time is counted in tenths, so 100 is ten seconds.
    EXPECT_EQ(control->timeGame, 100);
    EXPECT_TRUE(control->currenClock);
    EXPECT_FALSE(point->gameObject().activeSelf());
}

TEST_F(ClockJump, ALevelHidesTheClocksItDoesNotUseAndAddsThoseItLacks) {
    UseLevels({{1, Row(4)}, {2, Row(2)}, {3, Row(6)}});
    OpenGame();
    for (int level : {1, 2, 3}) {
        data->currenLevel = level;
        ui->LoadGamePlay();
        Frame();
        const int expected = level == 1 ? 4 : level == 2 ? 2 : 6;
        EXPECT_EQ(ShownClocks(), expected) << level;
        // Clocks are reused from level to level: level 2 hides two of the four and leaves the
        // child count alone, and level 3 needs six, so two are added.
        EXPECT_EQ(control->transform().childCount(), level == 3 ? 6 : 4);
    }
}

TEST_F(ClockJump, TheNinthOfTenClocksWinsAndTheNextLevelFollows) {
    UseLevels({{1, Row(10)}, {2, Row(3)}});
    OpenGame();
    PlayFromLevelOne();
    // The starting clock is already occupied, so a level of n clocks is won after n - 1 arrivals.
    // Eight arrivals leave 10 - 8 = 2 in the count, and the ninth wins with one left.
    Reach(8);
    EXPECT_TRUE(control->gameObject().activeSelf());
    EXPECT_EQ(control->CountClock, 2);
    Reach(1);
    EXPECT_FALSE(control->gameObject().activeSelf());  // won: the clock stops with it
    EXPECT_EQ(control->score, 9);
    EXPECT_EQ(control->star, 3);
    EXPECT_EQ(data->star, 3);
    EXPECT_EQ(Object("addStar").GetComponentInChildren<engine::Text>()->text, "+3");
    NextLevelStarts();
    EXPECT_EQ(data->currenLevel, 2);
    EXPECT_EQ(control->CountClockConst, 3);
    // The score is not reset between levels: the 9 of level 1 is still shown in level 2.
    EXPECT_EQ(Object("Score").GetComponent<engine::Text>()->text, "9");
}

TEST_F(ClockJump, TheTimerCountsDownInTenthsAndEndsTheRunAtTheHundredth) {
    OpenGame();
    PlayFromLevelOne();
    engine::Text& time = *Object("TimeGame").GetComponent<engine::Text>();
    std::vector<std::string> shown;
    std::string last = time.text;
    // Notes each new text once, however many frames it stays. Entry i then stands for 99 - i
    // tenths: entry 9 is 90 tenths, shown as 9, and entry 98 is the last tenth.
    for (int frame = 0; frame < 700 && shown.size() < 100; ++frame) {
        Frame();
        if (time.text != last) shown.push_back(last = time.text);
    }
    ASSERT_EQ(shown.size(), 100u);
    EXPECT_EQ(shown.front(), "9.9");
    EXPECT_EQ(shown[9], "9");
    EXPECT_EQ(shown[98], "0.1");
    EXPECT_EQ(shown.back(), "0");
    EXPECT_NEAR(engine::Time::timeSinceLevelLoad(), 10.0, 0.05);
    // A first level earns nothing: the game-over panel even with a video ready.
    EXPECT_TRUE(Shown("Gameover"));
    EXPECT_EQ(Stored(), 0);
}

TEST_F(ClockJump, ARunPaysTheClocksOfItsCompletedLevelsAndAVideoPaysThemAgain) {
    UseLevels({{1, Row(10)}, {2, Row(8)}, {3, Row(12)}, {4, Row(5)}});
    OnDevice();
    // Coins from earlier runs, to show that this run's pay is added and does not replace them.
    PlayerPrefs::SetInt(PrefKeys::kUkupnoCoinsClocks, 5);
    OpenGame();
    PlayFromLevelOne();
    Reach(9);
    NextLevelStarts();
    Reach(7);
    NextLevelStarts();
    Reach(11);
    NextLevelStarts();
    Reach(2);  // not counted: level 4 is not completed
    adsKovo::IMA_rewardVideo = true;
    LoseTheRun();
    // Levels of 10, 8 and 12 clocks pay 9 + 7 + 11 = 27. With the 5 from before that stores 32,
    // and the video adds another 27 for 59.
    EXPECT_EQ(UiControl::CoinsNumber, 27);
    EXPECT_EQ(Stored(), 5 + 27);
    ASSERT_TRUE(Shown("WatchVideo"));
    ASSERT_TRUE(Click("gledajVideoZaDupliCoins"));
    VideoWatched("DupliCoinsClocks");
    EXPECT_EQ(Stored(), 5 + 54);
    EXPECT_TRUE(Shown("ThanksForWatching"));
    // The back key writes the total again: the reward stays.
    PressKey(engine::KeyCode::Escape);
    EXPECT_EQ(Stored(), 5 + 54);
    EXPECT_EQ(data->currenLevel, 1);
}

TEST_F(ClockJump, AContinuedRunCountsEachClockOnce) {
    UseLevels({{1, Row(4)}, {2, Row(4)}, {3, Row(4)}});
    OpenGame();
    // Enough for the three continues, which cost 35 stars in all.
    data->star = 100;
    PlayFromLevelOne();
    Reach(3);
    NextLevelStarts();
    Reach(1);
    LoseTheRun();
    // Only level 1's three clocks are stored so far; the one reached in level 2 waits until that
    // level is won.
    EXPECT_EQ(Stored(), 3);
    // Three continues in a row cost 5, 10 and 20 stars.
    for (int price : {5, 10, 20}) {
        const int before = data->star;
        ASSERT_TRUE(Click("ResetStarButton"));
        Frame();
        EXPECT_EQ(data->star, before - price);
        // A continue sets the level up again in full, with all four clocks standing.
        EXPECT_EQ(control->CountClock, 4);
        // The run is not lost after the third continue, so that level 2 can be won from there.
        if (price != 20) LoseTheRun();
    }
    Reach(3);  // level 2 won on the third try
    NextLevelStarts();
    LoseTheRun();
    // Level 1's three clocks, level 2's one from the first try and three from the last.
    EXPECT_EQ(Stored(), 3 + 1 + 3);
    // Going on with the time left counts nothing twice either.
    ASSERT_TRUE(Click("RestartSave"));
    Frame();
    LoseTheRun();
    EXPECT_EQ(Stored(), 7);
}

TEST_F(ClockJump, TheBackKeyOnTheGameOverPanelStartsAgainFromLevelOne) {
    UseLevels({{1, Row(3)}, {2, Row(3)}, {3, Row(3)}});
    OnDevice();
    PlayerPrefs::SetInt("firstLaunch", 1);
    OpenGame();
    PlayFromLevelOne();
    Reach(2);
    NextLevelStarts();
    LoseTheRun();
    // Empties the list of calls, so that the check below sees only what the back key itself brings
    // about.
    HostCalls();
    PressKey(engine::KeyCode::Escape);
    EXPECT_EQ(data->currenLevel, 1);
    EXPECT_EQ(control->score, 0);
    EXPECT_TRUE(control->gameObject().activeSelf());
    // Starting over keeps what was earned: level 1 has three clocks and so paid 2.
    EXPECT_EQ(Stored(), 2);
    EXPECT_EQ(HostCalls(), std::vector<std::string>{"Derezed_Reklame AdvClocks"});
    EXPECT_TRUE(engine::Log::Contains("Iskljucen GameOver"));
    // In play, the back key leaves for the return scene.
    PressKey(engine::KeyCode::Escape);
    Frame();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, kReturn);
}

TEST_F(ClockJump, AfterTheLastLevelComesTheFirst) {
    UseLevels({{1, Row(3)}, {2, Row(2)}});
    OpenGame();
    // Starts right at the last level by setting it in the shared data. It has two clocks, so one
    // arrival wins it, and as there is no file 3 the game goes back to level 1.
    data->currenLevel = 2;
    ui->LoadGamePlay();
    Frame();
    Reach(1);
    NextLevelStarts();
    EXPECT_EQ(data->currenLevel, 1);
    EXPECT_EQ(control->CountClockConst, 3);
}

TEST_F(ClockJump, ALevelWithoutAGoodFileDoesNotStart) {
    const std::map<int, std::string> bad{
        {1, "not json"},
        {2, "{\"p\": [1, 2, 3, 4], \"s\": [1, 2, 3, 4]}"},        // not an array
        {3, "[{\"p\": [1, 2, 3], \"s\": [0, 30, 0, 30]}]"},        // three numbers
        {4, "[{\"p\": [1, 2, 3, 4]}]"},                            // no size
        {5, "[{\"p\": [1, 2.5, 3, 4], \"s\": [0, 30, 0, 30]}]"},  // not whole
        {6, "[]"},
    };
    UseLevels(bad);
    PlayerPrefs::SetInt(PrefKeys::kUkupnoCoinsClocks, 4);
    OpenGame();
    // Goes one past the table: level 7 has no file at all and must be refused like the bad ones.
    for (int level = 1; level <= 7; ++level) {
        SCOPED_TRACE(level);
        data->currenLevel = level;
        // Cleared for each level, so that the message found below belongs to this one.
        engine::Log::Clear();
        ASSERT_TRUE(Click("Level" + std::to_string(level)));
        Frame();
        EXPECT_TRUE(engine::Log::Contains("ClockLevels/" + std::to_string(level) + ".json"));
        EXPECT_TRUE(Shown("LevelMenu"));
        EXPECT_FALSE(control->gameObject().activeSelf());
        // A refused level must not touch the stored coins either.
        EXPECT_EQ(Stored(), 4);
        Frames(30);  // no timer runs
        EXPECT_FALSE(Shown("Gameover"));
    }
}

TEST_F(ClockJump, LevelButtonsAreNumberedByChapterAndPlace) {
    OpenGame();
    const LevelUi& fourteen = Component<LevelUi>("Level14");
    EXPECT_EQ(fourteen.chapter, 2);
    EXPECT_EQ(fourteen.gameObject().siblingIndex(), 3);
    // Ten levels to a chapter, and places count from 0: (2 - 1) * 10 + 3 + 1 = 14.
    EXPECT_EQ(fourteen.level, 14);
    EXPECT_EQ(Object("Level14/Text").GetComponent<engine::Text>()->text, "14");
    // Level 1 is the unlocked one; chapter 2 waits behind its lock.
    EXPECT_FALSE(Object("Level1/StarBackGround").activeSelf());
    EXPECT_TRUE(Object("Chapter2/Lock").activeSelf());
    EXPECT_FALSE(Object("Chapter1/Lock").activeSelf());
}

TEST_F(ClockJump, SurvivalNeverEndsOnAnArrivalAndKeepsItsClocksApart) {
    OpenGame();
    ASSERT_TRUE(Click("Suvival"));
    Frame();
    ASSERT_TRUE(control->suvival);
    ASSERT_EQ(ShownClocks(), 9);
    SpawmPoint& grid = *control->spawmPoint;
    // There are 24 places for nine clocks, so the clocks in play can always be given different
    // ones.
    ASSERT_EQ(grid.Points.size(), 24u);
    for (int arrival = 1; arrival <= 30; ++arrival) {
        // Thirty arrivals are far more than nine clocks would allow in a normal level, where the
        // eighth would have won.
        ReachNextClock();
        EXPECT_EQ(control->score, arrival);
        ASSERT_TRUE(control->gameObject().activeSelf());
        // Nine different places, each clock within its jitter of its own.
        const std::set<std::pair<float, float>> places = [&] {
            std::set<std::pair<float, float>> s;
            // Clock i belongs to entry i of Points, so the first nine entries are the places in
            // use. A set drops equal pairs, and a size of nine therefore proves that no two clocks
            // share a place.
            for (int i = 0; i < 9; ++i) s.insert({grid.Points[static_cast<std::size_t>(i)].x, grid.Points[static_cast<std::size_t>(i)].y});
            return s;
        }();
        ASSERT_EQ(places.size(), 9u);
        for (int i = 0; i < 9; ++i) {
            const Vector3 at = Child(i).transform().position(), home = grid.Points[static_cast<std::size_t>(i)];
            EXPECT_LE(std::fabs(at.x - home.x), grid.deltaCenter + 1e-4f);
            // The jitter is one amount used for both axes: a clock moved by 0.1 in x is moved by
            // 0.1 in y as well, so it shifts along a diagonal. The small tolerance is for float
            // rounding.
            EXPECT_NEAR(at.x - home.x, at.y - home.y, 1e-4f);
        }
    }
    // Only leaving the screen ends it; the best score is kept.
    LoseTheRun();
    // One point for each arrival, so the score is 30; it has to reach both the shared data and the
    // prefs.
    EXPECT_EQ(data->highScore, 30);
    EXPECT_EQ(PlayerPrefs::GetInt("HighScore"), 30);
    EXPECT_EQ(Stored(), 0);  // survival earns nothing
}

TEST_F(ClockJump, APointLaunchedAtNothingLeavesTheScreenAndEndsTheRun) {
    UseLevels({{1, Row(3)}});
    OpenGame();
    PlayFromLevelOne();
    // Aim straight down from the lowest clock.
    control->currenClock->clockData.kim->transform().SetEulerAngles({0, 0, 180});
    point->currenClock = control->currenClock;
    control->InputControl();
    // Unlike in LoseTheRun, the point is not moved by hand: it has to fly off the screen by
    // itself, and these frames give it time to do so.
    Frames(200);
    EXPECT_FALSE(point->gameObject().activeSelf());
    EXPECT_TRUE(Shown("Gameover"));
    EXPECT_FALSE(control->gameObject().activeSelf());
}

} // namespace
