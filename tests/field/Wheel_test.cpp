// The wheel of fortune after a watched gift video: one spin per video, its speed, stop time
// and angle, the lights, the segment under the pointer, and one payout per spin.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/LevelManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "field/Rulet.h"
#include "pet/EatManager.h"
#include "pet/PlayManager.h"
#include "pet/PlayerManager.h"
#include "pet/WCManager.h"
#include "tests/field/FieldFixture.h"

namespace {

using namespace fieldtest;

class Wheel : public FieldTest {
protected:
    Rulet& wheel() { return *Object("Rulet")->GetComponent<Rulet>(); }
    float Angle() { return wheel().Circle->transform().eulerAngles().z; }
    // The gift's video watched: the video-watched panel with the wheel, and one spin granted.
    void Watched() {
        WatchVideo("MainScena");
        Frame();
    }
    struct Run {
        double seconds = 0;
        double degrees = 0;
    };
    // Spins at start speed `d` (the random draw replaced) until the wheel stops.
    Run SpinAt(float d) {
        wheel().Spin();
        wheel().DirectionZ = d;
        Run r;
        float last = Angle();
        for (int f = 0; f < 60 * 20 && wheel().DirectionZ > 0; ++f) {
            Frame();
            r.seconds += 1.0 / 60;
            r.degrees += std::fmod(Angle() - last + 720.0, 360.0);
            last = Angle();
        }
        return r;
    }
    // Runs on until the result shows, with the segment under the pointer set to `segment`.
    void LandOn(int segment) {
        wheel().StaJeStao = segment;
        Seconds(0.6);
    }
};

TEST_F(Wheel, ASpinKeepsFullSpeedHalfASecondThenSlowsToAStop) {
    struct Case {
        float d;
        double seconds;
        double degrees;
    };
    for (const Case& c : {Case{27, 7.25, 2092.5}, Case{17, 4.75, 892.5}}) {
        Watched();
        const Run r = SpinAt(c.d);
        EXPECT_NEAR(r.seconds, c.seconds, 1.0 / 60 + 1e-6) << c.d;
        EXPECT_NEAR(r.degrees, c.degrees, 20.0 * c.d / 60) << c.d;
        Seconds(1);
        wheel().CloseRulet();
        Seconds(1.1);
    }
}

TEST_F(Wheel, TheLightsFollowTheSpeed) {
    Watched();
    wheel().Spin();
    wheel().DirectionZ = 20;
    Frames(2);
    EXPECT_NEAR(wheel().kruzici->speed(), wheel().DirectionZ / 5, 0.01f);
    EXPECT_EQ(wheel().kruzici->GetCurrentStateName(), "svetlaSpin");
    while (wheel().DirectionZ > 0) Frame();
    Frame();
    EXPECT_FLOAT_EQ(wheel().kruzici->speed(), 1.5f);
    Seconds(0.3);
    EXPECT_EQ(wheel().kruzici->GetCurrentStateName(), "svetlaEnde");
    EXPECT_TRUE(engine::Log::Contains("Ovde poziva ende"));
}

TEST_F(Wheel, TheSegmentAtRestUnderThePointerIsShownAndPaid) {
    for (int spin = 0; spin < 3; ++spin) {
        Watched();
        wheel().Spin();
        Seconds(8);
        // The segment whose centre is nearest the pointer, at the top of the wheel.
        const double turned = std::fmod(Angle() + 360.0, 360.0);
        const int nearest = static_cast<int>(std::lround(turned / 30.0)) % 12 + 1;
        const double offBorder = std::fabs(std::fmod(turned, 30.0) - 15.0);
        if (offBorder > 2) {
            EXPECT_EQ(wheel().StaJeStao, nearest) << turned;
        }
        ASSERT_GE(wheel().StaJeStao, 1);
        EXPECT_TRUE(wheel().Nagrade[static_cast<std::size_t>(wheel().StaJeStao - 1)]->activeSelf());
        EXPECT_TRUE(wheel()._Button1->activeSelf());
        wheel().Dugme();
        wheel().CloseRulet();
        Seconds(1.1);
        for (engine::GameObject* prize : wheel().Nagrade) EXPECT_FALSE(prize->activeSelf());
    }
}

TEST_F(Wheel, TheTopPrizeFillsTheMetersWithoutExperience) {
    Watched();
    const float xp = Managers::Level ? engine::PlayerPrefs::GetFloat("xp", 0) : 0;
    wheel().Spin();
    while (wheel().DirectionZ > 0) Frame();
    LandOn(7);
    const int flushes = engine::PlayerPrefs::flushCount();
    wheel().Dugme();
    PlayerManager& pet = *Managers::Player;
    EXPECT_EQ(pet.play->value, 100.f);
    EXPECT_EQ(pet.wc->value, 100.f);
    EXPECT_EQ(pet.eat->value, 100.f);
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("xp", 0), xp);
    EXPECT_GT(engine::PlayerPrefs::flushCount(), flushes);
}

TEST_F(Wheel, OneSpinPerVideoAndOnePayoutPerSpin) {
    wheel().Spin();  // no video watched
    EXPECT_TRUE(engine::Log::Contains("wheel spin without a watched video"));
    EXPECT_EQ(wheel().DirectionZ, 0.f);

    Watched();
    EXPECT_TRUE(wheel().SpinButton->interactable());
    wheel().Spin();
    EXPECT_FALSE(wheel().SpinButton->interactable());
    while (wheel().DirectionZ > 0) Frame();
    LandOn(8);
    EXPECT_TRUE(wheel().Nagrade[7]->activeSelf());
    const int coins = Managers::Coin->value;
    wheel().Dugme();
    wheel().Dugme();
    EXPECT_EQ(Managers::Coin->value, coins + 1000);
    EXPECT_FALSE(wheel()._Button1->activeSelf());

    wheel().CloseRulet();
    Frame();
    EXPECT_FALSE(wheel().SpinButton->interactable());
    engine::Log::Clear();
    wheel().Spin();  // the video's spin is spent
    EXPECT_TRUE(engine::Log::Contains("wheel spin without a watched video"));
    Seconds(1.1);
    EXPECT_EQ(wheel().StaJeStao, 0);
}

} // namespace
