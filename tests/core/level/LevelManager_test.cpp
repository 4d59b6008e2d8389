// Levels and experience in a small house: the level-up, what it pays and saves, when it
// waits, and the highest level.
#include "LevelHouseFixture.h"
#include "engine/scene/SceneManager.h"

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/ui/Slider.h"

using engine::Log;
using engine::PlayerPrefs;
using ::testing::ElementsAre;

namespace leveltest {
namespace {

using LevelUp = House;

// Each row writes a level and its experience before Restart(), so the texts and the bar come from
// what the start-up reads back, not from anything gathered in play.
TEST_F(LevelUp, StartShowsTheSavedLevelAndExperienceInShortestForm) {
    struct Case {
        int level;
        float xp;
        const char* fraction;
        float barMax;
    };
    // The denominator is the experience asked by the next record: level 1 reads 10 from the second
    // record, level 2 reads 20 from the third. 12 prints without a decimal point, 12.5 keeps its
    // one digit.
    const Case cases[] = {
        {1, 0.f, "0/10", 10.f},
        {2, 12.f, "12/20", 20.f},
        {2, 12.5f, "12.5/20", 20.f},
        {3, 0.f, "0/0", 0.f},  // the highest level: no threshold is ever set
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fraction);
        PlayerPrefs::SetInt(PrefKeys::kLevel, c.level);
        PlayerPrefs::SetFloat(PrefKeys::kXp, c.xp);
        Restart();
        ASSERT_EQ(level->status(), ManagerStatus::Started);
        EXPECT_EQ(level->level(), c.level);
        EXPECT_EQ(level->levelText->text, std::to_string(c.level));
        EXPECT_EQ(level->percentageText->text, c.fraction);
        EXPECT_FLOAT_EQ(level->xpSlid->maxValue(), c.barMax);
    }
}

TEST_F(LevelUp, TheTenthPointPaysTheLevelOnceAndSavesItWithTheExperience) {
    OpenHouse();
    ASSERT_EQ(PrefCoins(), 100);
    // Nine of the ten points: the experience is saved as it comes in, but nothing is paid yet.
    Points(9);
    EXPECT_FALSE(level->PoceoLevel);
    EXPECT_FLOAT_EQ(PrefXp(), 9.f);
    EXPECT_EQ(level->percentageText->text, "9/10");

    level->addXp(1.f);
    // Paid and saved at once, together.
    EXPECT_EQ(PrefCoins(), 105);
    // The saved coins and the counter used in play are separate values, and both must show 100 +
    // 5.
    EXPECT_EQ(coins->value, 105);
    EXPECT_EQ(PrefLevel(), 2);
    EXPECT_FLOAT_EQ(PrefXp(), 0.f);
    // The threshold is saved as well, already the one for leaving level 2.
    EXPECT_FLOAT_EQ(PrefThreshold(), 20.f);
    EXPECT_EQ(level->level(), 2);
    EXPECT_EQ(level->percentageText->text, "0/20");
    EXPECT_FLOAT_EQ(level->xpSlid->maxValue(), 20.f);
    EXPECT_FLOAT_EQ(level->xpSlid->value(), 0.f);
    EXPECT_TRUE(level->PoceoLevel);
    EXPECT_TRUE(Play::NeSwipe);
    EXPECT_FALSE(hud->activeSelf());
    EXPECT_FALSE(icons->activeSelf());
    // The panel and the heads-up level follow 0.2 s later.
    EXPECT_EQ(level->levelText->text, "1");
    EXPECT_FALSE(level->levelUpCanvas->activeSelf());

    // 0.25 s carries the clock past the 0.2 s delay, so the text that still read "1" above may now
    // change.
    Seconds(0.25);
    EXPECT_TRUE(level->levelUpCanvas->activeInHierarchy());
    EXPECT_EQ(level->levelText->text, "2");
    EXPECT_EQ(level->levelUpLevel->text, "2");
    EXPECT_EQ(level->levelUpCoins->text, "5");
    EXPECT_EQ(PrefCoins(), 105);  // opening the panel pays nothing more
    EXPECT_EQ(PrefLevel(), 2);
}

TEST_F(LevelUp, AppKilledBeforeThePanelOpensKeepsTheLevelItPaidFor) {
    OpenHouse();
    Points(10);
    Frame();  // well inside the 0.2 s before the panel
    // Only what was saved survives the restart, so level 2 and 105 coins here mean both were
    // written before the panel opened.
    Restart();
    EXPECT_EQ(level->level(), 2);
    EXPECT_EQ(coins->value, 105);
    EXPECT_EQ(level->percentageText->text, "0/20");
    // Nineteen is one short of 20. Had the ten points already spent come back with the restart,
    // the sum would be 29 and a second level-up would start here.
    Points(19);
    EXPECT_FALSE(level->PoceoLevel);
    EXPECT_EQ(PrefCoins(), 105);
}

TEST_F(LevelUp, ThreeRecordsGiveTwoLevelUpsAndThenNoMoreExperience) {
    OpenHouse();
    Points(10);
    Seconds(0.3);
    EXPECT_EQ(level->levelUpLevel->text, "2");
    EXPECT_EQ(level->levelUpCoins->text, "5");
    // Tiles arrive one a second, so after 0.3 s the test asks for at least one and looks at the
    // first.
    ASSERT_GE(Tiles(), 1u);
    EXPECT_EQ(level->ItemsGroupe->children()[0]->FindChild("Text")->GetComponent<engine::Text>()->text, "Cap");
    // The panel has to be closed before more points are gathered, because a level-up still on
    // screen holds the next one back.
    ClosePanel();
    Frame();

    // Nineteen of the 20 that level 2 needs; the single point after them makes level 3 and pays 7,
    // so 105 becomes 112.
    Points(19);
    EXPECT_EQ(level->level(), 2);
    level->addXp(1.f);
    EXPECT_EQ(level->level(), 3);
    EXPECT_EQ(PrefCoins(), 112);
    Seconds(0.3);
    EXPECT_EQ(level->levelUpLevel->text, "3");
    EXPECT_EQ(level->levelUpCoins->text, "7");
    ASSERT_EQ(Tiles(), 1u);  // R2's one item
    EXPECT_EQ(level->ItemsGroupe->children()[0]->FindChild("Text")->GetComponent<engine::Text>()->text, "Crown");
    // The threshold stays at the last one; nothing more is gathered.
    EXPECT_FLOAT_EQ(PrefThreshold(), 20.f);
    // Reaching the highest level in play leaves the last denominator standing, whereas a fresh
    // start at that level shows "0/0".
    EXPECT_EQ(level->percentageText->text, "0/20");
    ClosePanel();
    Points(50);
    EXPECT_FLOAT_EQ(PrefXp(), 0.f);
    EXPECT_EQ(level->percentageText->text, "0/20");
    EXPECT_EQ(PrefCoins(), 112);
    EXPECT_FALSE(level->PoceoLevel);
}

TEST_F(LevelUp, AtTheHighestLevelExperienceIsNeitherAddedNorSaved) {
    struct Case {
        const char* label;
        std::vector<LevelRecord> levels;
        int savedLevel;
    };
    // The rows put the saved level equal to the number of records, above it, and against an empty
    // list. None has a next record to take a threshold from.
    const Case cases[] = {
        {"at the last record", {{0, 0}, {10, 5}, {20, 7}}, 3},
        {"beyond the records", {{0, 0}, {10, 5}}, 3},
        {"no records at all", {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Preferences left by the row before would make the HasKey check below meaningless, so
        // each row starts from none and sets the first-launch mark again.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt(PrefKeys::kFirstLaunch, 1);
        PlayerPrefs::SetInt(PrefKeys::kLevel, c.savedLevel);
        WriteCatalogue(Catalogue(c.levels));
        Restart();
        ASSERT_EQ(level->status(), ManagerStatus::Started);
        Points(30);
        // HasKey, not the value: reading a missing key could give the same 0 as a saved 0, and
        // here nothing may be written.
        EXPECT_FALSE(PlayerPrefs::HasKey(PrefKeys::kXp));
        EXPECT_EQ(PrefLevel(), c.savedLevel);
        EXPECT_FALSE(level->PoceoLevel);
        EXPECT_EQ(level->percentageText->text, "0/0");
    }
}

TEST_F(LevelUp, AToiletVisitAfterTheTutorialPutsTheLevelUpOffToTheNextPoint) {
    struct Case {
        bool tutorialDone;
        bool putOff;
    };
    // The same toilet visit is tried twice: with the first-launch mark set it holds the level-up
    // back, without it the level-up goes ahead at once.
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.tutorialDone ? "after the tutorial" : "during the tutorial");
        PlayerPrefs::DeleteAll();
        if (c.tutorialDone) PlayerPrefs::SetInt(PrefKeys::kFirstLaunch, 1);
        Restart();
        player->wc->numberTwo = true;
        Points(12);
        if (!c.putOff) {
            EXPECT_TRUE(level->PoceoLevel);
            EXPECT_EQ(PrefLevel(), 2);
            continue;
        }
        EXPECT_FALSE(level->PoceoLevel);
        EXPECT_EQ(level->level(), 1);
        // Experience goes on counting while the level-up is held back, so the text may read more
        // than the threshold: 12 of 10.
        EXPECT_FLOAT_EQ(PrefXp(), 12.f);
        EXPECT_EQ(level->percentageText->text, "12/10");

        player->wc->numberTwo = false;
        // Clearing the flag starts nothing by itself; the threshold is looked at when a point is
        // added. The thirteenth point makes the level-up.
        level->addXp(1.f);
        EXPECT_TRUE(level->PoceoLevel);
        EXPECT_EQ(PrefLevel(), 2);
        EXPECT_FLOAT_EQ(PrefXp(), 0.f);  // what went past the threshold is not carried over
        EXPECT_EQ(PrefCoins(), 105);
    }
}

TEST_F(LevelUp, ALevelUpReachedWhileThePanelIsUpWaitsForItToClose) {
    OpenHouse();
    Points(10);
    // Twenty-five is already more than the 20 level 2 needs, yet the level stays at 2 because the
    // first level-up has not ended.
    Points(25);  // the panel is still on its way
    EXPECT_EQ(level->level(), 2);
    Seconds(0.3);
    Points(5);  // and now it is shown
    EXPECT_EQ(level->level(), 2);
    EXPECT_EQ(PrefCoins(), 105);
    // The waiting points are kept, not dropped: 25 + 5 = 30, saved although the threshold is 20.
    EXPECT_FLOAT_EQ(PrefXp(), 30.f);
    EXPECT_EQ(level->percentageText->text, "30/20");

    ClosePanel();
    EXPECT_EQ(level->level(), 2);  // closing does not start the next one ...
    EXPECT_FALSE(level->PoceoLevel);
    level->addXp(1.f);  // ... the next point does
    EXPECT_EQ(level->level(), 3);
    // 100 + 5 + 7: each level is paid once, however many points piled up in between.
    EXPECT_EQ(PrefCoins(), 112);
    EXPECT_TRUE(level->PoceoLevel);
}

TEST_F(LevelUp, TheVideoRewardPaysTheLevelsCoinsOnceMore) {
    OpenHouse();
    Points(10);
    Seconds(0.3);
    ASSERT_EQ(PrefCoins(), 105);
    // As the advert manager does for "LevelVideo".
    level->OdgledaoVideo();
    level->ExitFunkcija();
    level->ExitLevelUpSplash();
    level->levelUpCanvas->SetActive(false);
    // 100 + 5 + 5: the video repeats the 5 coins of the level just reached, not the 7 of the next
    // one, and the exit calls add nothing.
    EXPECT_EQ(PrefCoins(), 110);
    EXPECT_EQ(coins->value, 110);
    EXPECT_FALSE(level->PoceoLevel);
}

TEST_F(LevelUp, TheWatchButtonShowsExactlyWhenAVideoIsReadyAndAsksForIt) {
    engine::StandInHost& host = OnDevice();
    // The ready row comes last on purpose: it leaves the flag set, and the call after the loop
    // needs it so that its clearing can be seen.
    for (bool ready : {false, true}) {
        SCOPED_TRACE(ready ? "video ready" : "no video");
        PlayerPrefs::DeleteAll();
        Restart();
        // The flag must be set before the points, since the button is shown or hidden as the panel
        // opens.
        adsKovo::IMA_rewardVideo = ready;
        level->addXp(10.f);
        Seconds(0.3);
        EXPECT_EQ(level->ButtonWatchWideo->activeInHierarchy(), ready);
        ClosePanel();
    }
    // Drops the calls recorded while the panels opened and closed, so the next batch holds only
    // what the button asks for.
    host.TakeCalls();
    level->WatchVideoLevel();
    const auto calls = host.TakeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "ShowRewardVide0");
    EXPECT_THAT(calls[0].args, ElementsAre("LevelVideo"));
    EXPECT_FALSE(adsKovo::IMA_rewardVideo);
}

TEST_F(LevelUp, TheLevelUpHidesTheBannerAndClosingShowsIt) {
    OnDevice();
    // The banner is shown only in the house scene, so the test's house is scene 1.
    engine::SceneManager::Register(1, "House", [] {});
    engine::SceneManager::LoadScene(1);
    engine::SceneManager::EndOfFrame();
    OpenHouse();
    // Called for its effect: it empties the record of host calls made so far, and the next reading
    // covers the level-up alone.
    HostMethods();
    level->addXp(10.f);
    Seconds(0.3);
    const std::vector<std::string> during = HostMethods();
    EXPECT_FALSE(during.empty());
    // How many times the banner is hidden is left open; what counts is that no other call comes in
    // between.
    for (const std::string& m : during) EXPECT_EQ(m, "HideBanner");
    ClosePanel();
    EXPECT_THAT(HostMethods(), ElementsAre("ShowBanner"));
}

TEST_F(LevelUp, ClosingTheLevelUpRestoresTheHouseAndSetsThePetByRoom) {
    // The order must match the rooms array below, because the values are used as its indexes.
    // Nothing is 4, which no index reaches, so all four rooms stay hidden.
    enum Room { Living, Kitchen, Toilet, Bed, Nothing };
    struct Case {
        const char* label;
        Room shown;
        bool awake;
        const char* state;
    };
    const Case cases[] = {
        {"living room", Living, false, "lvl"},
        {"kitchen", Kitchen, false, "lvl"},
        {"toilet", Toilet, false, "lvl"},
        {"bedroom, pet awake", Bed, true, "SpavacaIdleBudan"},
        {"bedroom, pet asleep", Bed, false, "SpavaSoba"},
        {"no room shown", Nothing, false, "Arrangment"},  // left as the level-up set it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt(PrefKeys::kFirstLaunch, 1);
        Restart();
        engine::GameObject* rooms[] = {livingRoom, kitchen, wcRoom, bedRoom};
        for (int r = 0; r < 4; ++r) rooms[r]->SetActive(r == c.shown);
        player->isAwake = c.awake;
        level->addXp(10.f);
        // Long enough for several tiles to arrive, so the zero count after closing shows that they
        // were removed.
        Seconds(2.5);
        ASSERT_GT(Tiles(), 0u);
        ClosePanel();
        Frame();
        EXPECT_EQ(PetState(), c.state);
        EXPECT_TRUE(hud->activeSelf());
        EXPECT_TRUE(icons->activeSelf());
        EXPECT_FALSE(Play::NeSwipe);
        EXPECT_FALSE(level->PoceoLevel);
        EXPECT_EQ(Tiles(), 0u);
    }
}

TEST_F(LevelUp, TheLevelUpAnimationPlaysOnlyAtLevelFive) {
    for (int newLevel : {4, 5, 6}) {
        SCOPED_TRACE(newLevel);
        PlayerPrefs::SetInt(PrefKeys::kLevel, newLevel);
        // Eight records keep levels 4, 5 and 6 all below the highest one, so only the level number
        // differs between the rows.
        WriteCatalogue(Catalogue({{0, 0}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}));
        Restart();
        Frame();
        // Forgets the states played since the start, which would otherwise show up in the lists
        // compared below.
        pet->ClearPlayedStates();
        // Called without any level-up before it: the saved level alone decides whether the
        // animation plays.
        level->ExitFunkcija();
        Frame();
        // Enough time for "level up" to run out and hand back to "Idle"; the level 5 row expects
        // both.
        Seconds(3.1);
        if (newLevel == 5)
            EXPECT_THAT(pet->playedStates(), ElementsAre("level up", "Idle"));
        else
            EXPECT_TRUE(pet->playedStates().empty());
    }
}

TEST_F(LevelUp, TheTwistButtonWorksInTheLivingRoomOnly) {
    OpenHouse();
    Frame();
    kitchen->SetActive(true);
    livingRoom->SetActive(false);
    const std::string before = PetState();
    level->Bla();
    Frame();
    EXPECT_EQ(PetState(), before);
    // The kitchen is still shown, so it is the living room being active that lets the button work,
    // not the other rooms being hidden.
    livingRoom->SetActive(true);
    level->Bla();
    Frame();
    EXPECT_EQ(PetState(), "024_twist");
}

TEST_F(LevelUp, DisplayLevelsLogsEveryRecord) {
    OpenHouse();
    // The comparison below covers the whole log, so the lines from the start-up have to go first.
    Log::Clear();
    level->DisplayLevels();
    EXPECT_THAT(Log::Lines(), ElementsAre("Max level: 3", "Level: 1 | XP: 0 | Coins: 0", "Level: 2 | XP: 10 | Coins: 5",
                                          "Level: 3 | XP: 20 | Coins: 7"));
}

TEST_F(LevelUp, ALevelManagerThatDidNotStartWritesNothing) {
    RemoveCatalogue();  // the catalogue stops the start-up before the level manager
    OpenHouse();
    ASSERT_NE(level->status(), ManagerStatus::Started);
    const std::size_t before = Log::Count("level manager did not start");
    Points(15);
    // Called directly as well, so that the refusal is tested without a threshold being reached.
    level->levelUP();
    EXPECT_FALSE(PlayerPrefs::HasKey(PrefKeys::kXp));
    EXPECT_FALSE(PlayerPrefs::HasKey(PrefKeys::kLevel));
    EXPECT_FALSE(PlayerPrefs::HasKey(PrefKeys::kXpToLevelUp));
    EXPECT_FALSE(level->PoceoLevel);
    // The fifteen points and the direct call together add one line to the log, not one for each
    // call.
    EXPECT_EQ(Log::Count("level manager did not start"), before + 1);
}

} // namespace
} // namespace leveltest
