/*
 * Plays the bird game without a player: it opens the play scene, releases the bird, calls the wall
 * triggers by hand or taps, and checks spikes, pickups, score, death and the back key. Touching a
 * wall raises the score, brings out the spikes of the opposite wall and may place a pickup.
 * Heading, waiting pickup, score and candies are static and outlive the scene, so many tests set
 * them on purpose and check that a new run puts them right.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <vector>

#include "base/PrefKeys.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/TextMesh.h"
#include "engine/util/Random.h"
#include "host/ads/adsKovo.h"
#include "minigames/action/bird/BirdMove.h"
#include "minigames/action/bird/CandyScore.h"
#include "minigames/action/bird/Score.h"
#include "minigames/action/bird/Pickup.h"
#include "minigames/action/bird/SideWall.h"
#include "minigames/action/bird/initL.h"
#include "minigames/action/bird/initR.h"
#include "minigames/action/bird/leftScript.h"
#include "minigames/action/bird/mainLeft.h"
#include "minigames/action/bird/rightScript.h"
#include "support/BirdFixture.h"

using engine::GameObject;
using engine::Log;
using engine::PlayerPrefs;

namespace {

class BirdPlay : public testkit::BirdTest {
protected:
    void SetUp() override {
        BirdTest::SetUp();
        MakeBootObjects();
        OpenPlay();
    }
    // The bird entering a side wall's trigger.
    void Touch(const char* wall) {
        // Calls the handler directly, so no physics step is needed and the bird does not have to
        // be at the wall. Both walls are reached through the one type SideWall.
        auto* trigger = Object(wall).GetComponent<SideWall>();
        trigger->OnTriggerEnter2D(*bird->GetComponent<engine::Collider2D>());
    }
    static int Pickups() { return static_cast<int>(Object("Pickups").children().size()); }
    static std::vector<std::string> PickupNames() {
        std::vector<std::string> out;
        for (const auto& c : Object("Pickups").children()) out.push_back(c->name());
        return out;
    }
};

TEST(SpikePattern, GrowsEveryFourPointsUpToTenOfElevenPlaces) {
    struct Case {
        int score, level, spikes;
    };
    // The level is score / 4 + 1, at most 50, and the spikes equal the level, at most 10. Score 36
    // gives level 10 and 10 spikes; 40 gives level 11 but still 10; 199 reaches level 50, and 200
    // would give 51 and is held at 50. At least one of the eleven places thus stays free.
    for (const Case& c : {Case{0, 1, 1}, Case{3, 1, 1}, Case{4, 2, 2}, Case{36, 10, 10}, Case{40, 11, 10},
                          Case{199, 50, 10}, Case{200, 50, 10}, Case{250, 50, 10}}) {
        // The number of spikes must not depend on the draw, only their places, so each score is
        // tried with several seeds.
        for (std::uint32_t seed : {1u, 2u, 3u}) {
            engine::Random::InitState(seed);
            std::array<int, SideWall::kPatternSize> pattern{};
            SideWall::MakePattern(pattern, c.score, 11);
            // Making a pattern also sets the static level, which is why it can be read here
            // without a bird.
            EXPECT_EQ(BirdMove::nivo, c.level) << c.score;
            EXPECT_EQ(std::accumulate(pattern.begin(), pattern.begin() + 11, 0), c.spikes) << c.score;
        }
    }
}

TEST(SpikePattern, ThePlacesChangeFromTouchToTouch) {
    std::array<int, SideWall::kPatternSize> a{}, b{};
    engine::Random::InitState(7);
    SideWall::MakePattern(a, 20, 11);
    bool differs = false;
    // Score 20 puts 6 spikes in 11 places, so two draws can be equal by chance. Up to five more
    // draws are made before the test would fail.
    for (int i = 0; i < 5 && !differs; ++i) {
        SideWall::MakePattern(b, 20, 11);
        differs = a != b;
    }
    EXPECT_TRUE(differs);
}

TEST_F(BirdPlay, TheWallsSlideOutTheirPatternAndDrawBackTheOther) {
    Touch("TurnLeft");  // the right wall's trigger: the left wall's spikes come out
    int out = 0;
    for (const auto& spike : initL::spikes_left) out += spike->GetComponent<mainLeft>()->Expand ? 1 : 0;
    EXPECT_EQ(out, 1);
    EXPECT_EQ(Score::score, 1);
    // Gives the spike time to leave its start, so that the later check of its position proves it
    // was drawn back.
    Frames(30);
    Touch("TurnRight");
    Frame();
    for (const auto& spike : initL::spikes_left) {
        EXPECT_FALSE(spike->GetComponent<mainLeft>()->Expand);
        EXPECT_EQ(spike->transform().position(), spike->GetComponent<mainLeft>()->startPosition);
    }
    EXPECT_TRUE(Log::Contains("1-nivo1"));
}

TEST_F(BirdPlay, OnePickupWaitsAtATimeAndOnlyTheLeftTurnPlacesDiamonds) {
    // The bird hangs where it is; the walls are touched by hand.
    int diamonds = 0, candies = 0;
    for (int touch = 0; touch < 60; ++touch) {
        // Cleared for each touch, so the diamond's message checked below belongs to this one.
        Log::Clear();
        const bool left = touch % 2 == 0;
        Touch(left ? "TurnLeft" : "TurnRight");
        Frame();
        ASSERT_EQ(Pickups(), 1) << touch;
        const std::string placed = PickupNames()[0];
        // Read before the second touch, while it is still the draw that decided this pickup.
        const int draw = Object("TurnLeft").GetComponent<leftScript>()->KojBroj;
        if (left) {
            EXPECT_EQ(placed == "Diamant(Clone)", draw == leftScript::kDiamondDraw) << placed << " " << draw;
            EXPECT_EQ(Log::Contains("CATCHhhhhhhhhh0"), draw == leftScript::kDiamondDraw);
        } else {
            EXPECT_EQ(placed.rfind("Candy", 0), 0u) << placed;
        }
        (placed.rfind("Diamant", 0) == 0 ? diamonds : candies)++;
        // A second touch while it waits places nothing.
        Touch(left ? "TurnRight" : "TurnLeft");
        Frame();
        EXPECT_EQ(Pickups(), 1);
        // Collected: the next touch may place again.
        Object("Pickups").children()[0]->GetComponent<Pickup>()->OnTriggerEnter2D(*bird->GetComponent<engine::Collider2D>());
        // The collected object leaves the scene by the end of this frame, and the cleared counter
        // lets the next touch place again.
        Frame();
        EXPECT_EQ(rightScript::brBombonica, 0);
        EXPECT_EQ(Pickups(), 0);
    }
    EXPECT_GT(diamonds, 0);
    // The 30 right turns place candies only, so diamonds can come to 30 at most; one candy from a
    // left turn is enough to make this strict.
    EXPECT_GT(candies, diamonds);
    EXPECT_EQ(CandyScore::DijamantiBrojac, diamonds);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kDiamantMiniPticica), diamonds);
    EXPECT_EQ(CandyScore::scoreCandy, candies);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kScoreNovi), candies);
}

TEST_F(BirdPlay, APickupWaitingFromALeftReloadDoesNotStopTheNextRun) {
    // The value 1 means a pickup is waiting. It is static, so unless opening the scene clears it,
    // the touch below would place nothing.
    rightScript::brBombonica = 1;  // as a reload by R left it
    OpenPlay();
    Release();
    Touch("TurnRight");
    Frame();
    EXPECT_EQ(Pickups(), 1);
}

TEST_F(BirdPlay, FlapsPushTowardTheWallAheadAndTheFirstTapReleasesTheBird) {
    Frames(30);
    EXPECT_EQ(body->velocity(), engine::Vector2(0, 0));  // hanging behind the start picture
    EXPECT_EQ(body->gravityScale(), 0.f);
    Release(3);
    EXPECT_EQ(body->gravityScale(), 1.f);
    Tap();
    Frames(2);
    EXPECT_GT(body->velocity().x, 0.f);
    EXPECT_GT(body->velocity().y, 0.f);
    EXPECT_EQ(bird->transform().localScale().x, 1.f);
    // This is the wall on the right, so from here on a flap must push left and the picture is
    // mirrored.
    Touch("TurnLeft");
    Tap();
    Frames(2);
    EXPECT_LT(body->velocity().x, 0.f);
    EXPECT_EQ(bird->transform().localScale().x, -1.f);  // facing the way it flies
    EXPECT_EQ(move->animator->GetCurrentStateName(), "Flap");
}

TEST_F(BirdPlay, TheStoredBirdChoosesTheStateMachine) {
    EXPECT_TRUE(Log::Contains("birdmove '1'"));
    EXPECT_EQ(move->animator->runtimeAnimatorController(), move->anim_2);  // none stored: the second bird
    struct Case {
        const char* stored;
        int bird;
    };
    // A stored number n picks controller n + 1, so "5" gives Bird6. An unknown number such as "9"
    // falls back to the first bird, while nothing stored at all gives the second.
    for (const Case& c : {Case{"0", 1}, Case{"1", 2}, Case{"2", 3}, Case{"3", 4}, Case{"4", 5}, Case{"5", 6}, Case{"9", 1}}) {
        PlayerPrefs::SetString(PrefKeys::kIzabranaPtica, c.stored);
        OpenPlay();
        EXPECT_EQ(move->animator->runtimeAnimatorController()->name(), "Bird" + std::to_string(c.bird)) << c.stored;
        EXPECT_TRUE(Log::Contains(std::string("birdmove '") + c.stored + "'"));
    }
}

TEST_F(BirdPlay, TheDeathOffersTheCandiesAgainOnlyWithAVideoAndACandy) {
    struct Case {
        bool video;
        int candies;
        const char* log;
        bool offer;
    };
    // Each of the first two rows lacks one condition, so each shows that this one alone is enough
    // to refuse. Exactly one of the two panels is up in each case.
    for (const Case& c : {Case{false, 3, "nemavideo", false}, Case{true, 0, "CandyScore.scoreCandy = 0", false},
                          Case{true, 2, nullptr, true}}) {
        OpenPlay();
        Log::Clear();
        adsKovo::IMA_rewardVideo = c.video;
        CandyScore::scoreCandy = c.candies;
        Release();
        // The message is sent by hand in place of a death, so no spike is needed.
        GameObject::SendMessageTo("Dupli", "DajPare1");
        EXPECT_EQ(Shown("DoubleCoins"), c.offer) << c.candies;
        EXPECT_EQ(Shown("GameOverObject"), !c.offer) << c.candies;
        if (c.log) {
            EXPECT_TRUE(Log::Contains(c.log)) << c.log;
        }
    }
}

TEST_F(BirdPlay, AWatchedVideoPaysTheRunsCandiesAgain) {
    OnDevice();
    PlayerPrefs::SetInt(PrefKeys::kScoreNovi, 4);
    OpenPlay();
    adsKovo::IMA_rewardVideo = true;
    Release();
    // The stored 4 and the run's 3 make 7. The video pays only the run's share again, 7 + 3 = 10;
    // doubling the whole sum would give 14.
    for (int i = 0; i < 3; ++i) CandyScore::AddPoint();
    EXPECT_EQ(CandyScore::NoviNovac, 7);
    // Into a spike: the bird dies and goes 1.5 s later.
    bird->transform().SetPosition(Object("SpikesDown").children()[0]->transform().position());
    Frames(2);
    EXPECT_TRUE(move->dead);
    ASSERT_TRUE(Shown("DoubleCoins"));
    ASSERT_TRUE(Click("gledajVideoZaDupliCoins"));
    EXPECT_TRUE(Log::Contains("!!! DOUBLE COINS CLICKED !!!"));
    EXPECT_FALSE(Shown("DoubleCoins"));
    VideoWatched("DupliCoinsBirds");
    EXPECT_EQ(CandyScore::NoviNovac, 10);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kScoreNovi), 10);
    EXPECT_TRUE(Shown("Thanksforwatching"));
    const auto calls = HostCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "callFlurry_single DoubleCoins_Birds"), calls.end());
    Seconds(1.6);
    EXPECT_EQ(GameObject::Find("Bird"), nullptr);
    // Play again from the thanks panel: heading right, no pickup waiting.
    BirdMove::pravacPticeDesno = false;
    rightScript::brBombonica = 1;
    ASSERT_TRUE(Click("Reset"));
    EXPECT_TRUE(BirdMove::pravacPticeDesno);
    EXPECT_EQ(rightScript::brBombonica, 0);
    Frame();
    EXPECT_TRUE(Shown("Bird"));
    EXPECT_EQ(CandyScore::NoviNovac, 10);  // the visit's coins carry over to the next run
}

TEST_F(BirdPlay, TheBackKeyByTheMomentOfTheRun) {
    // In the first 0.7 s nothing; then, before the first flap, the menu.
    Back();
    EXPECT_EQ(Scene(), "Scene");
    Seconds(0.7);
    // The same key does nothing at once after the opening and leaves for the menu after 0.7
    // seconds, so the wait between the two presses is what the test turns on.
    Back();
    EXPECT_EQ(Scene(), "MainMenu");
}

TEST_F(BirdPlay, TheBackKeyAfterTheFirstFlapPlaysAgainEvenWithoutAPhysicsStep) {
    OnDevice();
    PlayerPrefs::SetInt("firstLaunch", 1);
    Release();
    Tap();
    Frame();
    BirdMove::pravacPticeDesno = false;
    rightScript::brBombonica = 1;
    // The game-over object up, and time stopped: no physics step in this frame.
    Object("GameOverObject").SetActive(true);
    // With time stopped only the frame update runs, so the key has to be handled there and not in
    // the physics step.
    engine::Time::SetTimeScale(0.f);
    // Empties the list of calls made so far, so that the exact comparison below sees only what the
    // back key causes.
    HostCalls();
    Back();
    // The time scale is global, so it is put back at once, before the checks and before another
    // test can run with stopped time.
    engine::Time::SetTimeScale(1.f);
    EXPECT_EQ(Scene(), "Scene");
    EXPECT_EQ(HostCalls(), std::vector<std::string>{"Derezed_Reklame AdvBirds"});
    EXPECT_TRUE(BirdMove::pravacPticeDesno);
    EXPECT_EQ(rightScript::brBombonica, 0);
}

TEST_F(BirdPlay, TheBestScoreIsStoredWhenThePlaySceneEnds) {
    PlayerPrefs::SetInt(PrefKeys::kHighScore, 1);
    // The scene still open stores this static when OpenPlay replaces it, so it has to agree with
    // the preference set above, or the starting value of 1 would be overwritten.
    Score::highScore = 1;  // what the scene open since SetUp stores as it goes
    OpenPlay();
    Release();
    Touch("TurnLeft");
    Touch("TurnRight");
    Frame();
    EXPECT_EQ(Score::highScore, 2);
    // Two touches raise the static best to 2 at once, but the preference and the text keep 1
    // during the run. Opening the scene again ends the old one, and that is when 2 is stored.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kHighScore), 1);
    EXPECT_EQ(Object("HighScore").GetComponent<engine::TextMesh>()->text, "Best Score  1");
    OpenPlay();
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kHighScore), 2);
}

} // namespace
