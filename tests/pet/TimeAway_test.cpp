// The pet manager's catch-up on the time away: the meters fall by the seconds since the save,
// at the house's start (from the saved values) and at each focus regain; the tutorial's fixed
// values; the clock set back, a save time of 0, times past the 32-bit seconds; and the two
// catch-ups at launch counting the time once.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "base/SceneIndex.h"
#include "engine/ui/Slider.h"
#include "support/RoomsFixture.h"

using engine::DeviceClock;
using engine::PlayerPrefs;

namespace {

constexpr std::int64_t kNow = 1'700'000'000;

class TimeAway : public testkit::RoomsTest {
protected:
    void Saved(float value, std::int64_t savedAt) {
        PlayerPrefs::SetInt(PrefKeys::kTimeOnSave, static_cast<int>(savedAt));
        PlayerPrefs::SetInt(PrefKeys::kIsAwake, 1);
        PlayerPrefs::SetInt(PrefKeys::kFirstLaunch, 1);
        for (const char* key : {PrefKeys::kPlayValue, PrefKeys::kEatValue, PrefKeys::kWcValue})
            PlayerPrefs::SetFloat(key, value);
    }
    void ExpectMeters(float play, float eat, float wc) const {
        EXPECT_FLOAT_EQ(player->play->value, play);
        EXPECT_FLOAT_EQ(player->eat->value, eat);
        EXPECT_FLOAT_EQ(player->wc->value, wc);
        EXPECT_FLOAT_EQ(player->play->slid->value(), play) << "the sliders follow";
        EXPECT_FLOAT_EQ(player->eat->slid->value(), eat);
        EXPECT_FLOAT_EQ(player->wc->slid->value(), wc);
    }
};

struct AwayCase {
    const char* name;
    std::int64_t now;
    std::int64_t savedAt;
    float from;
    float expected;
};

const AwayCase kAway[] = {
    {"FortyFiveMinutes", kNow, kNow - 2700, 80.f, 0.f},
    {"FifteenMinutes", kNow, kNow - 900, 80.f, 50.f},
    {"SameSecond", kNow, kNow, 80.f, 80.f},
    {"ClockSetBack", kNow, kNow + 3600, 80.f, 80.f},
    {"SaveTimeZero", kNow, 0, 80.f, 0.f},
    {"SavedAbove100", kNow, kNow, 130.f, 100.f},
    // Past 2038 the clock no longer fits in 32 bits: the difference is still 900 s.
    {"Past32BitSeconds", std::int64_t{INT_MAX} + 600, std::int64_t{INT_MAX} - 300, 80.f, 50.f},
    // A save time far behind: a 32-bit difference would wrap to a negative one.
    {"WrappingDifference", kNow, -1'000'000'000, 80.f, 0.f},
};

class TimeAwayCases : public TimeAway, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(TimeAwayCases, TheHouseStartCatchesUp) {
    const AwayCase& c = GetParam();
    DeviceClock::Set(c.now);
    Saved(c.from, c.savedAt);
    Open();
    ExpectMeters(c.expected, c.expected, c.expected);
    EXPECT_GE(player->_timePassed, 0.f);
    EXPECT_TRUE(player->timePassedComputed());
}

INSTANTIATE_TEST_SUITE_P(Away, TimeAwayCases, ::testing::ValuesIn(kAway),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimeAway, FocusLostFor15MinutesTakes30Points) {
    Saved(80.f, kNow);
    Open();
    engine().SendApplicationFocus(false);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kTimeOnSave), static_cast<int>(DeviceClock::NowSeconds()));
    DeviceClock::Advance(900);
    engine().SendApplicationFocus(true);
    ExpectMeters(50.f, 50.f, 50.f);
    EXPECT_FLOAT_EQ(player->_timePassed, 900.f);
}

// At launch the app's focus comes before the 0.1 s wait: the wait reloads the saved values,
// so the time away is counted once.
TEST_F(TimeAway, TheDoubleCatchUpAtLaunchCountsTheTimeOnce) {
    Saved(80.f, kNow - 900);
    OpenHouse();
    Frame();
    engine().SendApplicationFocus(true);
    Seconds(0.2);
    player = Managers::Player;
    ExpectMeters(50.f, 50.f, 50.f);
}

TEST_F(TimeAway, DuringTheTutorialEveryCatchUpSets47And0And0AndWakesThePet) {
    Saved(90.f, kNow - 100);
    PlayerPrefs::SetInt(PrefKeys::kIsAwake, 0);
    PlayerPrefs::DeleteKey(PrefKeys::kFirstLaunch);
    Open(false);
    ExpectMeters(47.f, 0.f, 0.f);
    EXPECT_TRUE(player->isAwake);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kIsAwake), 1);
    EXPECT_FALSE(player->timePassedComputed()) << "no time away is taken during the tutorial";

    player->play->value = 70.f;
    engine().SendApplicationFocus(true);
    ExpectMeters(47.f, 0.f, 0.f);

    // The catch-up itself brings the pet to the living room (the tutorial's step then places
    // it as the step wants).
    room->Character->transform().SetPosition({5, 5, 5});
    player->Init();
    EXPECT_EQ(PetAt(), room->CharacterLivingRoomPostion);
}

TEST_F(TimeAway, StoredValuesOfTheWrongKindReadAsTheirDefaults) {
    Saved(80.f, kNow);
    PlayerPrefs::SetString(PrefKeys::kPlayValue, "lots");
    PlayerPrefs::SetInt(PrefKeys::kIsAwake, 2);
    Open();
    player->AutoLoadPrefs();
    EXPECT_FLOAT_EQ(player->play->value, 0.f);
    EXPECT_FLOAT_EQ(player->eat->value, 80.f);
    EXPECT_FALSE(player->isAwake) << "only 1 is awake";
}

TEST_F(TimeAway, LeavingTheHouseSavesTheMetersWithTheTime) {
    Saved(80.f, kNow - 10);
    Open();
    player->eat->value = 33.f;
    DeviceClock::Advance(5);
    OpenScene(SceneIndex::kTicTacToe);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(PrefKeys::kEatValue), 33.f);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kTimeOnSave), static_cast<int>(DeviceClock::NowSeconds()));
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kIsAwake), 1);
}

} // namespace
