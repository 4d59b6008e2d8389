// The three need meters in the house: the bounded rises of fullness and the toilet, the
// happiness lock, the fall with its first wait, the held fall while food is dragged, a
// fraction falling below 0, the percentage text and the moods.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "support/RoomsFixture.h"

using engine::PlayerPrefs;

namespace {

// Opens the house with an awake pet and all three meters at 50, so each expected value reads as 50
// plus or minus whole points. The saved values must be written before Open(), which loads them.
class NeedMeters : public testkit::RoomsTest {
protected:
    void SetUp() override {
        RoomsTest::SetUp();
        PlayerPrefs::SetInt(PrefKeys::kIsAwake, 1);
        PlayerPrefs::SetFloat(PrefKeys::kPlayValue, 50.f);
        PlayerPrefs::SetFloat(PrefKeys::kEatValue, 50.f);
        PlayerPrefs::SetFloat(PrefKeys::kWcValue, 50.f);
        Open();
        eat = player->eat;
        wc = player->wc;
        play = player->play;
        // Seconds between two points of a fullness rise; the waits in the food tests are worked
        // out from it.
        eat->incSpeed = 0.1f;
    }
    EatManager* eat = nullptr;
    WCManager* wc = nullptr;
    PlayManager* play = nullptr;
};

// The bound is inclusive, hence 11 points for 10: one at once, five more by 0.55 s (56), the last
// at 1.0 s (61). Ending the rise clears the bound.
TEST_F(NeedMeters, AFoodOf10Adds11PointsOnePerStep) {
    eat->IncEatValue(10);
    EXPECT_FLOAT_EQ(eat->value, 51.f) << "the first point at once";
    Seconds(0.55);
    EXPECT_FLOAT_EQ(eat->value, 56.f);
    Seconds(1);
    EXPECT_FLOAT_EQ(eat->value, 61.f);
    EXPECT_FALSE(eat->incValueRunning);
    EXPECT_FLOAT_EQ(eat->incValue, 0.f);
}

// Points at 0, 0.1 and 0.2 s give 53. The second food raises the bound to 20 and counts from zero
// again, adding 21 more for 74.
TEST_F(NeedMeters, ASecondFoodAfterThreePointsRestartsTheCountWithTheSummedBound) {
    eat->IncEatValue(10);
    Seconds(0.25);
    ASSERT_FLOAT_EQ(eat->value, 53.f);
    eat->IncEatValue(10);
    Seconds(3);
    EXPECT_FLOAT_EQ(eat->value, 50.f + 3.f + 21.f);
}

TEST_F(NeedMeters, AFoodWhileTheBoundIsAbove100AddsNothingAndFullnessStopsAt100) {
    eat->IncEatValue(101);
    Frame();
    eat->IncEatValue(10);
    EXPECT_FLOAT_EQ(eat->incValue, 101.f);
    Seconds(8);
    EXPECT_FLOAT_EQ(eat->value, 100.f);
}

// A bound of 3 gives 4 points. Unlike food, a repeated call neither sums the bound nor restarts
// the count, so the total stays 54.
TEST_F(NeedMeters, AShowerStepAdds4AndASecondCallOnlySetsTheBound) {
    wc->IncWCValue(3);
    Frame();
    wc->IncWCValue(3);
    Seconds(2);
    EXPECT_FLOAT_EQ(wc->value, 54.f);
    EXPECT_FLOAT_EQ(wc->incValue, 3.f) << "the bound is kept";
}

TEST_F(NeedMeters, TheToiletRiseStoppedFromOutsideKeepsItsPoints) {
    wc->numberTwo = true;
    wc->IncWCValue(60);
    Seconds(0.5);
    wc->StopRise();
    // Stopping the rise skips its ending, so the running flag is cleared by hand.
    wc->incValueRunning = false;
    const float reached = wc->value;
    Seconds(3);
    EXPECT_FLOAT_EQ(wc->value, reached);
    EXPECT_TRUE(wc->numberTwo) << "the end of the rise did not run";
}

// Points land at 0, 0.6 and 1.2 s, so 78 taps give only three. Above 100 the value still grows
// while the text stays at 100.
TEST_F(NeedMeters, HappinessTakesOnePointPer0_6sWithNoCap) {
    for (int i = 0; i < 78; ++i) {  // 1.3 s of taps, one a frame
        play->IncPlayValue();
        Frame();
    }
    EXPECT_FLOAT_EQ(play->value, 53.f);
    play->value = 100.f;
    Seconds(0.7);
    play->IncPlayValue();
    EXPECT_FLOAT_EQ(play->value, 101.f);
    play->SetPercentageText();
    EXPECT_EQ(play->percentageText->text, "100 %");
}

// A fall restarted by the catch-up waits its 30 s before the first point.
TEST_F(NeedMeters, TheFallWaitsDecSpeedBeforeItsFirstPoint) {
    Seconds(29.5);
    EXPECT_FLOAT_EQ(eat->value, 50.f);
    Seconds(1);
    EXPECT_FLOAT_EQ(eat->value, 49.f);
    EXPECT_FLOAT_EQ(wc->value, 49.f);
    EXPECT_FLOAT_EQ(play->value, 49.f);
}

// By 61 s the toilet has lost points at 30 and 60 s. The falls held back for fullness are dropped,
// not saved up: only the one due at 90 s counts.
TEST_F(NeedMeters, FullnessHoldsItsFallWhileFoodIsDragged) {
    eat->daljede = true;
    Seconds(61);
    EXPECT_FLOAT_EQ(eat->value, 50.f);
    EXPECT_FLOAT_EQ(wc->value, 48.f);
    eat->daljede = false;
    Seconds(30);
    EXPECT_FLOAT_EQ(eat->value, 49.f);
}

// 0.4 is still above 0, so a whole point is taken, leaving -0.6.
TEST_F(NeedMeters, AFractionFallsOnceBelowZeroAndTheFallStops) {
    eat->value = 0.4f;
    Seconds(30.2);
    EXPECT_FLOAT_EQ(eat->value, -0.6f);
    Seconds(30);
    EXPECT_FLOAT_EQ(eat->value, -0.6f) << "the next test ends the fall";
    EXPECT_FALSE(eat->decValueRunning);
    EXPECT_EQ(eat->percentageText->text, "0 %");
    Frame();
    EXPECT_EQ(pet->GetInteger("Hungry"), 1);
    EXPECT_EQ(pet->GetInteger("WC"), 0);
}

TEST_F(NeedMeters, ThePercentageRoundsHalvesAwayFromZeroWithinTheRange) {
    const std::pair<float, const char*> cases[] = {{50.5f, "51 %"}, {49.4f, "49 %"}, {-0.6f, "0 %"}, {130.f, "100 %"}};
    for (const auto& [value, text] : cases) {
        wc->value = value;
        wc->SetPercentageText();
        EXPECT_EQ(wc->percentageText->text, text) << value;
    }
    EXPECT_EQ(room->WcPercantage->transform().GetChild(0)->gameObject().name(), "WcPercantageText");
}

TEST_F(NeedMeters, MoodsFollowTheMetersOnceTheTutorialIsDone) {
    play->value = 20.f;
    Frame();
    EXPECT_EQ(pet->GetInteger("Play"), 1);
    player->isAwake = false;
    Frame();
    EXPECT_EQ(pet->GetInteger("Play"), 0) << "a sleeping pet has no moods";
    // No frame runs between waking the pet and deleting the key, so Play is still the 0 left by
    // sleep. At 20 points it would turn to 1 if moods were updated.
    player->isAwake = true;
    PlayerPrefs::DeleteKey(PrefKeys::kFirstLaunch);
    Frame();
    EXPECT_EQ(pet->GetInteger("Play"), 0) << "during the tutorial the moods are left alone";
}

} // namespace
