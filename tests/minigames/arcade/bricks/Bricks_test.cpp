/*
 * Plays the brick game in its real scene, frame by frame, and checks rows, ball, paddle, coins and
 * the end of a run. The fixture opens the scene before each test; a test then presses play and
 * either pins the ball and reports contacts by hand, or drops it below the paddle to end the run.
 * Outcomes are read from static values such as Dead::poginuo and MainManager::Pare, from
 * PlayerPrefs and from the log. Prefs that a test sets itself count only from the next OpenGame,
 * so such tests open the scene a second time.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "base/PrefKeys.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "host/ads/adsKovo.h"
#include "minigames/arcade/bricks/Dead.h"
#include "minigames/arcade/bricks/Loptica.h"
#include "minigames/arcade/bricks/MainManager.h"
#include "minigames/arcade/hub/Moneyyy.h"
#include "support/MiniGameFixture.h"

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Vector3;

namespace {

constexpr int kBricks = 15;
constexpr int kReturn = 7;

class Bricks : public testkit::MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        MakeBootObjects();
        OpenGame();
    }
    // Looks up manager and ball anew at each opening, so a test that reopens the scene does not go
    // on with pointers into the earlier visit.
    void OpenGame() {
        Open(kBricks);
        game = &Component<MainManager>("MainCanvas");
        ball = &Object("Loptica");
    }
    // A failed ASSERT in a helper like this one leaves only the helper; the calling test runs on.
    void Play() {
        ASSERT_TRUE(Click("PlayGame"));
        Frame();
    }
    // Holds the ball where it is, out of the game.
    void HoldBall() { ball->GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Static); }
    // Tests index into this list: of the scene's own three rows index 2 is the lowest, and rows
    // spawned later follow at the end.
    std::vector<GameObject*> Rows() { return GameObject::FindGameObjectsWithTag(MainManager::kRowTag); }
    std::vector<GameObject*> Bricks_() { return GameObject::FindGameObjectsWithTag("Kockica"); }
    // The ball hits that brick (as a contact would report it).
    void Hit(GameObject* brick) { ball->GetComponent<Loptica>()->OnCollisionEnter2D(engine::Collision{nullptr, nullptr, brick}); }
    // The ball drops into the trigger below the paddle.
    void Fall() {
        // The trigger reports the ball in a physics step, not at the move itself, hence up to
        // three frames, stopping once the flag is set.
        ball->transform().SetPosition({0, -4.6f, 0});
        for (int i = 0; i < 3 && !Dead::poginuo; ++i) Frame();
        ASSERT_TRUE(Dead::poginuo);
    }
    MainManager* game = nullptr;
    GameObject* ball = nullptr;
};

TEST_F(Bricks, NothingMovesBeforePlayAndRowsComeEveryFiveSeconds) {
    // With the ball pinned, neither a broken brick nor a fall can disturb the 24 seconds that
    // follow.
    HoldBall();
    const std::vector<GameObject*> scene = Rows();
    ASSERT_EQ(scene.size(), 3u);
    std::vector<float> heights;
    for (GameObject* r : scene) heights.push_back(r->transform().position().y);
    Seconds(12);
    EXPECT_EQ(Rows().size(), 3u);
    EXPECT_EQ(scene[0]->transform().position().y, heights[0]);
    Play();
    Seconds(12);
    // Twelve seconds hold two five-second spawns: 3 + 2 = 5 rows. Each spawn lowers the older rows
    // by 1.2, so the first three end 2.4 down.
    EXPECT_EQ(Rows().size(), 5u);
    for (std::size_t i = 0; i < scene.size(); ++i) EXPECT_NEAR(scene[i]->transform().position().y, heights[i] - 2.4f, 1e-4f);
    // The newest row at the top, the one before it a step lower.
    EXPECT_NEAR(Rows()[4]->transform().position().y, 3.8f, 1e-4f);
    EXPECT_NEAR(Rows()[3]->transform().position().y, 3.8f - 1.2f, 1e-4f);
}

TEST_F(Bricks, TheBallKeepsItsSpeedOfElevenOffThePaddle) {
    Play();
    const engine::Rigidbody2D& body = *ball->GetComponent<engine::Rigidbody2D>();
    // Falling under gravity at once at 11, up again off the paddle at the same speed.
    Frame();
    EXPECT_NEAR(body.velocity().y, -11.f, 1e-3f);
    float lowest = 10;
    // The limit of 60 frames makes a ball that never turns fail the checks below instead of
    // looping for ever.
    for (int i = 0; i < 60 && body.velocity().y < 0; ++i) {
        Frame();
        lowest = std::min(lowest, ball->transform().position().y);
    }
    // The paddle's line is y -3.3, so a ball that turned above it met the paddle and did not slip
    // past.
    EXPECT_GT(lowest, -3.3f);
    Frames(2);
    EXPECT_GT(body.velocity().y, 0.f);
    EXPECT_NEAR(body.velocity().magnitude(), 11.f, 0.5f);
    EXPECT_NE(body.velocity().x, 0.f);  // off the paddle's slant
    EXPECT_FALSE(Dead::poginuo);
}

TEST_F(Bricks, DraggingTheHandleSlidesThePaddleAlongItsLine) {
    Play();
    HoldBall();
    GameObject& paddle = Object("klizac");
    const Vector3 from = Object("Handle").transform().position();
    // The drag goes 1.5 right and 0.4 up; the paddle takes over only the sideways part and stays
    // at y -3.3.
    Drag({from, from + Vector3{1.5f, 0.4f, 0}});
    EXPECT_NEAR(paddle.transform().position().x, from.x + 1.5f, 0.02f);
    EXPECT_NEAR(paddle.transform().position().y, -3.3f, 1e-4f);
}

TEST_F(Bricks, EachHitIsACoinAndRemovesItsOwnBrick) {
    Play();
    HoldBall();
    const std::size_t before = Bricks_().size();
    // Both bricks are picked before the first hit, so the second pointer does not depend on what
    // the tag search returns afterwards.
    GameObject* first = Bricks_()[0];
    GameObject* second = Bricks_()[1];
    Hit(first);
    Frames(3);
    Hit(second);  // before the first one has gone
    EXPECT_EQ(MainManager::Pare, 2);
    // Removal is delayed: the hits count at once, while the bricks are gone only after this wait.
    // Two fewer shows that the second hit did not replace the first one's removal.
    Seconds(0.3);
    EXPECT_EQ(Bricks_().size(), before - 2);
    EXPECT_EQ(Object("ParePolje").GetComponent<engine::Text>()->text, "2");
}

TEST_F(Bricks, AnEndOfRunWithoutAVideoOffersNoContinueAndStopsTheRows) {
    Play();
    Fall();
    EXPECT_TRUE(Shown("RestartPanel"));
    EXPECT_FALSE(Shown("watchPanel"));
    EXPECT_TRUE(engine::Log::Contains("nemavideo"));
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    const float y = Rows()[0]->transform().position().y;
    // Six seconds is longer than the five between rows, so a spawner still running would have
    // lowered this row by 1.2.
    Seconds(6);
    EXPECT_EQ(Rows()[0]->transform().position().y, y);
    EXPECT_FALSE(Object("GameOverZvuk").GetComponent<engine::AudioSource>()->playLog().empty());
}

TEST_F(Bricks, EveryFourthEndOfRunAsksForAnInterstitialOverVisits) {
    OnDevice();
    PlayerPrefs::SetInt("firstLaunch", 1);
    std::vector<std::string> asked;
    for (int visit = 1; visit <= 8; ++visit) {
        OpenGame();
        Play();
        Fall();
        // Reading the calls also empties them; otherwise the request of visit 4 would turn up
        // again under visits 5 to 8. The count of ended runs lies in PlayerPrefs and so survives
        // each reopening.
        for (const std::string& call : HostCalls())
            if (call.rfind("Derezed_Reklame", 0) == 0) asked.push_back(std::to_string(visit) + " " + call);
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"4 Derezed_Reklame GameOverX4Bricks", "8 Derezed_Reklame GameOverX4Bricks"}));
}

TEST_F(Bricks, AContinueBanksOnlyTheHitsAfterIt) {
    OnDevice();
    PlayerPrefs::SetInt(PrefKeys::kPareBreak, 10);
    OpenGame();
    adsKovo::IMA_rewardVideo = true;
    Play();
    // No frame runs between these hits, so no brick has left the list yet and the indexes 0 to 2
    // are three different bricks.
    for (int i = 0; i < 3; ++i) Hit(Bricks_()[static_cast<std::size_t>(i)]);
    Fall();
    EXPECT_EQ(MainManager::PareCuvaj, 13);
    ASSERT_TRUE(Shown("watchPanel"));
    ASSERT_TRUE(Click("ContinueGameBricks"));
    VideoWatched("NastaviBricks");
    ASSERT_TRUE(Shown("nastaviPanel"));
    ASSERT_TRUE(Click("GoOn"));
    EXPECT_FALSE(Dead::poginuo);
    EXPECT_EQ(ball->transform().localPosition(), Vector3(0, -0.8f, -0.367f));
    EXPECT_EQ(ball->GetComponent<engine::Rigidbody2D>()->velocity(), engine::Vector2(0, 0));
    Frames(2);
    Hit(Bricks_()[5]);
    Hit(Bricks_()[6]);
    Fall();
    // Pare runs on across the continue, 3 + 2 = 5, but the bank grows only by the new hits: 10 + 3
    // = 13, then 13 + 2 = 15. Adding all of Pare again would give 18.
    EXPECT_EQ(MainManager::Pare, 5);
    EXPECT_EQ(MainManager::PareCuvaj, 15);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kPareBreak), 15);
    // A second fall in the same end of run banks and counts nothing.
    Dead::EndRun();
    EXPECT_EQ(MainManager::PareCuvaj, 15);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kBrojacZaReklameBrick), 2);
}

TEST_F(Bricks, TwoBricksAtTheLineInOneStepEndTheRunOnce) {
    OnDevice();
    Play();
    HoldBall();
    Hit(Bricks_()[0]);
    // The lowest row down onto the bottom line: all its bricks reach it in the same step.
    GameObject* lowest = Rows()[2];
    const std::size_t bricks = lowest->children().size();
    ASSERT_GE(bricks, 2u);
    lowest->transform().SetPosition({0, -2.3f, 0});
    for (int i = 0; i < 3 && !Dead::poginuo; ++i) Frame();
    ASSERT_TRUE(Dead::poginuo);
    Frame();
    // Each brick logs its own arrival, yet the end is counted once and the single coin banked
    // once.
    EXPECT_EQ(engine::Log::Count("Prosla kocka dole"), bricks);
    EXPECT_TRUE(lowest->children().empty());
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kBrojacZaReklameBrick), 1);
    EXPECT_EQ(MainManager::PareCuvaj, 1);
    // Time stands still: the ball goes only once it runs again, after a continue.
    adsKovo::IMA_rewardVideo = true;
    // The run ended with no video ready, so the panel is opened again now that the flag is set, to
    // get at the continue button.
    game->RestartOpen();
    ASSERT_TRUE(Click("ContinueGameBricks"));
    VideoWatched("NastaviBricks");
    ASSERT_TRUE(Click("GoOn"));
    Seconds(0.4);
    EXPECT_FALSE(GameObject::FindAny("Loptica"));
    EXPECT_TRUE(Shown("nastaviPanel"));
    // The first GoOn still found the ball; this one comes after its removal, so it only logs and
    // leaves the panel up.
    ASSERT_TRUE(Click("GoOn"));
    EXPECT_TRUE(engine::Log::Contains("GoOn without a ball"));
    EXPECT_TRUE(Shown("nastaviPanel"));
}

TEST_F(Bricks, StoredCoinsAndTheEndCountHoldAtTheLimit) {
    // One more than this overflows an int. The bank has to stay at the limit, while the count of
    // ended runs starts over at 0.
    constexpr int kMost = std::numeric_limits<int>::max();
    PlayerPrefs::SetInt(PrefKeys::kPareBreak, kMost);
    PlayerPrefs::SetInt(PrefKeys::kBrojacZaReklameBrick, kMost);
    OpenGame();
    Play();
    Hit(Bricks_()[0]);
    Fall();
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kPareBreak), kMost);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kBrojacZaReklameBrick), 0);  // counted as past the fourth
}

TEST_F(Bricks, HitsOfARunLeftMidwayReachTheHouse) {
    Play();
    HoldBall();
    Hit(Bricks_()[0]);
    Hit(Bricks_()[1]);
    // During play the hits live only in the running game; leaving by the back key is what stores
    // them, and the return scene then takes them over as money.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kPareBreak), 0);
    PressKey(engine::KeyCode::Escape);
    Frame();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, kReturn);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kPareBreak), 2);
    EXPECT_EQ(Moneyyy::Money, 2);
    // The time scale belongs to the engine and not to the scene, so a stopped clock would be
    // carried along into the return scene.
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

} // namespace
