// The daily reward's streak: the count of seconds by the device clock, the claim window, the
// reset, the marks, and the saved time's packed form.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "base/SceneIndex.h"
#include "core/CoinManager.h"
#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Image.h"
#include "field/DailyManager.h"
#include "support/HouseFixture.h"

namespace {

using engine::PlayerPrefs;

// Each case puts a count, a day number and a packed save time in the prefs, opens the house, and
// reads the DailyManager and the prefs back. At opening, the seconds from the saved time to the
// device clock are added to the stored count, and OpenDay then pays or refuses by that sum and the
// day number. The clock is set before the house opens, so the time away is known exactly. Calling
// Open again on the same prefs carries a streak into a new house.
constexpr std::int64_t kNow = 1'800'000'000;

class Daily : public testkit::HouseTest {
protected:
    // The house opened at kNow, `away` seconds after the saved time, with a stored count.
    void Start(int count, std::int64_t away, int days = 0, bool tutorialDone = true) {
        // A false flag writes nothing instead of clearing the pref, so it has an effect only where
        // firstLaunch has not been set before.
        if (tutorialDone) PlayerPrefs::SetInt("firstLaunch", 1);
        PlayerPrefs::SetInt("difference", count);
        PlayerPrefs::SetInt("DayOffer", days);
        // A negative `away` puts the saved time ahead of the clock: -20000 stores kNow + 20000.
        PlayerPrefs::SetString("sysString", DailyManager::Pack(kNow - away));
        engine::DeviceClock::Set(kNow);
        Open();
    }
    void Open() {
        OpenHouse();
        Frame();
    }
    // Looked up at each call because a test may open the house several times, and a kept reference
    // would belong to an earlier one.
    DailyManager& daily() { return *engine::GameObject::FindAny("DailyReward")->GetComponent<DailyManager>(); }
    int coins() { return Managers::Coin->value; }
    int Claimed() {
        int n = 0;
        for (engine::Image* mark : {daily().Day1, daily().Day2, daily().Day3, daily().Day4, daily().Day5})
            n += mark->color == DailyManager::kClaimed ? 1 : 0;
        return n;
    }
};

TEST_F(Daily, TheSavedTimeKeepsItsPackedForm) {
    EXPECT_EQ(DailyManager::Pack(0), "5233041986427387904");
    for (std::int64_t t : {std::int64_t{0}, kNow, std::int64_t{-86400}}) EXPECT_EQ(DailyManager::Unpack(DailyManager::Pack(t)), t);
    // The third string is Pack(0) less 2^62, so a number without that part is refused, as is a
    // valid one with a trailing letter.
    for (const char* bad : {"", "abc", "621355968000000000", "-5", "5233041986427387904x"}) EXPECT_FALSE(DailyManager::Unpack(bad)) << bad;
}

TEST_F(Daily, OneSecondOpensTheNextDaysCoins) {
    Start(80000, 1);
    EXPECT_EQ(daily().diffloat, 80001);
    const int before = coins();
    daily().OpenDay();
    EXPECT_EQ(coins(), before + 30);
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), before + 30);
    EXPECT_TRUE(daily().OpenReward->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("DayOffer"), 1);
    // The claim restarts the count from this moment, which puts the second OpenDay below the
    // paying range.
    EXPECT_EQ(PlayerPrefs::GetInt("difference"), 0);
    EXPECT_EQ(PlayerPrefs::GetString("sysString"), DailyManager::Pack(engine::DeviceClock::NowSeconds()));
    daily().OpenDay();  // once a day
    EXPECT_EQ(coins(), before + 30);
}

TEST_F(Daily, TheClaimWindow) {
    struct Case {
        int count;
        bool pays;
    };
    // Both ends of the range are shut: 80000 and 159999 pay nothing, 80001 and 159998 do.
    for (const Case& c : {Case{80000, false}, Case{80001, true}, Case{159998, true}, Case{159999, false}, Case{160000, false}}) {
        // Start writes DayOffer back to 0, so each paying case is a first day worth 30.
        Start(c.count, 0);
        const int before = coins();
        daily().OpenDay();
        EXPECT_EQ(coins() - before, c.pays ? 30 : 0) << c.count;
        EXPECT_EQ(daily().Days, c.pays ? 1 : 0) << c.count;
    }
}

TEST_F(Daily, TheFifthDayPaysFiveHundredAndTheMarksShowAtTheNextStart) {
    Start(90000, 0, 3);
    EXPECT_EQ(Claimed(), 3);
    int before = coins();
    daily().OpenDay();
    EXPECT_EQ(coins() - before, 250);
    EXPECT_EQ(Claimed(), 3);  // repainted only at a start
    Start(90000, 0, 4);
    before = coins();
    daily().OpenDay();
    EXPECT_EQ(coins() - before, 500);
    EXPECT_EQ(daily().Days, 5);
    // Reopened without Start, so the five marks come from the DayOffer that the claim saved.
    Open();
    EXPECT_EQ(Claimed(), 5);
    Start(90000, 0, 5);
    before = coins();
    daily().OpenDay();
    EXPECT_EQ(coins(), before);  // past the fifth day nothing is paid
    EXPECT_EQ(daily().Days, 6);
    EXPECT_FALSE(daily().OpenReward->activeSelf());
}

TEST_F(Daily, AStartPastTheLimitEndsTheStreak) {
    // 160000 + 1 = 160001 is past the window, and the reset comes with the opening itself, before
    // any OpenDay.
    Start(160000, 1, 3);
    EXPECT_EQ(daily().Days, 0);
    EXPECT_EQ(daily().diffloat, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("DayOffer"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("difference"), 0);
    EXPECT_EQ(Claimed(), 0);
}

TEST_F(Daily, WhileTheTutorialRunsNothingCounts) {
    Start(100000, 5000, 3, false);
    EXPECT_EQ(daily().diffloat, 0);
    EXPECT_EQ(Claimed(), 0);
    // The stored count stays whole, without the 5000 s away, although diffloat reads 0.
    EXPECT_EQ(PlayerPrefs::GetInt("difference"), 100000);
}

TEST_F(Daily, AMiniGameInBetweenCountsEachSecondOnce) {
    Start(1000, 10);
    EXPECT_EQ(daily().diffloat, 1010);
    Seconds(100);
    OpenScene(SceneIndex::k2048);
    Seconds(50);
    Open();
    // 1010 + 100 in the house + 50 in the mini-game = 1160; counting the house's time twice would
    // give 1260.
    EXPECT_NEAR(daily().diffloat, 1160, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("difference"), daily().diffloat);
}

TEST_F(Daily, TheQuitCountsTheTimeSinceTheStart) {
    Start(1000, 0);
    Seconds(300);
    daily().OnApplicationQuit();
    EXPECT_NEAR(PlayerPrefs::GetInt("difference"), 1300, 1);
    EXPECT_EQ(PlayerPrefs::GetString("sysString"), DailyManager::Pack(engine::DeviceClock::NowSeconds()));
}

TEST_F(Daily, AClockSetBackLowersTheCountAndPaysNothing) {
    // 90000 would pay by itself, but 90000 - 20000 = 70000 falls below the window.
    Start(90000, -20000);
    EXPECT_EQ(daily().diffloat, 70000);
    const int before = coins();
    daily().OpenDay();
    EXPECT_EQ(coins(), before);
}

TEST_F(Daily, AMissingOrUnreadableTimeAddsNothing) {
    // Start is not used here because it would write sysString, and the first opening needs that
    // key absent.
    PlayerPrefs::SetInt("firstLaunch", 1);
    PlayerPrefs::SetInt("difference", 500);
    engine::DeviceClock::Set(kNow);
    Open();
    EXPECT_EQ(daily().diffloat, 500);
    EXPECT_EQ(PlayerPrefs::GetString("sysString"), DailyManager::Pack(kNow));
    PlayerPrefs::SetString("sysString", "yesterday");
    Open();
    EXPECT_EQ(daily().diffloat, 500);
    EXPECT_TRUE(engine::Log::Contains("daily reward time unreadable: yesterday"));
}

TEST_F(Daily, TheCountHoldsAtTheIntLimit) {
    Start(INT_MAX - 5, 100);
    EXPECT_EQ(daily().Days, 0);  // far past the limit: the streak ends
    // The saved time is 100 s ahead, so the sum would pass INT_MIN by about 95; it stops there
    // instead of wrapping to a large positive count.
    PlayerPrefs::SetInt("difference", INT_MIN + 5);
    PlayerPrefs::SetString("sysString", DailyManager::Pack(kNow + 100));
    Open();
    EXPECT_EQ(daily().diffloat, INT_MIN);
}

} // namespace
