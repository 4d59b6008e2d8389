/*
 * Plays the bow mini-game in its own scene and checks what a hit, a miss, a finished game and a
 * way out lead to; the band table alone is tested without a scene. The fixture opens the scene,
 * places the target relative to the bow, draws and releases with pointer events, and runs frames
 * until a condition holds. Results are read back from the scene, the preferences and static
 * fields. A game is started with the startGame button before shooting. HostCalls() returns the
 * calls since it was last asked, so a bare call to it beforehand drops the earlier ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/PrefKeys.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/gfx/LineRenderer.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "host/ads/adsKovo.h"
#include "minigames/action/bow/bowAndArrow.h"
#include "minigames/action/bow/rotateArrow.h"
#include "support/MiniGameFixture.h"

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Vector3;
using State = bowAndArrow::GameStates;

namespace {

constexpr int kBow = 5;
constexpr int kReturn = 7;
constexpr float kAimZ = 1.95f;  // the aiming backdrop's face

class Bow : public testkit::MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        MakeBootObjects();
        Open(kBow);
    }
    bowAndArrow& game() { return Component<bowAndArrow>("Bow"); }
    // Looked up by name at each call, so the result changes once the next arrow is laid and can be
    // null in between. Tests that need the old arrow keep its pointer before shooting.
    static GameObject* Arrow() { return GameObject::Find("arrow"); }
    Vector3 BowAt() { return Object("Bow").transform().position(); }
    // The target `dy` above the arrow's line, 4 units ahead of the bow.
    void PlaceTarget(float dy) {
        // With the bow at (-5.98, -1.95, -3), a dy of 0.55 puts the target at (-1.98, -1.4, -3).
        const Vector3 b = BowAt();
        Object("target").transform().SetPosition({b.x + 4, b.y + dy, -3});
    }
    // A full draw straight back from the bow, and the release: 25 units a second ahead.
    void ShootStraight() {
        const Vector3 b = BowAt();
        Down({b.x - 3, b.y, kAimZ});
        Up({b.x - 3, b.y, kAimZ});
    }
    template <class Done>
    bool Until(Done done, double seconds = 5) {
        // A second counts as 60 frames, so the default limit is 300. The condition is asked once
        // more after the loop, so it must bear being called again after it has held.
        for (int i = 0; i < seconds * 60 && !done(); ++i) Frame();
        return done();
    }
    bool Stuck() {
        // No arrow counts as not stuck. An object named "arrow" must carry a rotateArrow, as the
        // component is read without a null check.
        GameObject* a = Arrow();
        return a && a->GetComponent<rotateArrow>()->collisionOccurred;
    }
    std::string TextOf(const std::string& name) { return Component<engine::Text>(name).text; }
    // The last arrow ends, as a miss does, with `points` scored in the game.
    void EndGame(int points) {
        game().score = points;
        // With none left, createArrow ends the game instead of laying another arrow. The old arrow
        // is destroyed and a frame run first, so that it is out of the scene by then.
        game().arrows = 0;
        GameObject::Destroy(Arrow());
        Frame();
        game().createArrow(false);
    }
};

TEST(BowBands, PointsByTheDistanceFromTheMiddleWithStrictBounds) {
    struct Case {
        float d;
        int points;
    };
    // The bands are not symmetrical: 50 points need -0.53 < d < 0.34, and d = -0.53 or d = 0.34
    // itself already falls to 40. The further pairs test the outer bounds the same way, down to
    // 1.485, which still earns 10 where 1.48557 earns 0.
    for (const Case& c : {Case{0.f, 50}, Case{-0.5299f, 50}, Case{-0.53f, 40}, Case{0.3399f, 50}, Case{0.34f, 40},
                          Case{-0.76f, 30}, Case{0.6095f, 30}, Case{-1.021649f, 20}, Case{0.9470826f, 20},
                          Case{-1.45483f, 10}, Case{1.36906f, 10}, Case{-1.48691f, 0}, Case{1.48557f, 0},
                          Case{1.485f, 10}, Case{-3.f, 0}})
        EXPECT_EQ(rotateArrow::PointsFor(c.d), c.points) << c.d;
}

TEST_F(Bow, TheSceneOpensInLandscapeOnTheMenuWithTheFirstArrowLaid) {
    EXPECT_GT(engine::Application::screenWidth(), engine::Application::screenHeight());
    EXPECT_EQ(BowAt(), Vector3(-5.98f, -1.95f, -3));
    EXPECT_TRUE(Shown("menuCanvas"));
    for (const char* hidden : {"instructionsCanvas", "highscoreCanvas", "gameCanvas", "gameOverCanvas"}) EXPECT_FALSE(Shown(hidden));
    // The fallback of -1 tells a stored 0 from a key that was not written at all.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kScore, -1), 0);
    // The count is of arrows still to be laid: one of the twenty is already on the bow.
    EXPECT_EQ(game().arrows, 19);
    ASSERT_NE(Arrow(), nullptr);
    EXPECT_EQ(Arrow()->transform().parent(), &Object("Bow").transform());
    EXPECT_NEAR(Arrow()->transform().position().x, -5.28f, 1e-4f);
    auto* string = Object("bowString").GetComponent<engine::LineRenderer>();
    ASSERT_NE(string, nullptr);
    EXPECT_EQ(string->positions(), (std::vector<Vector3>{{-0.44f, 1.43f, 2}, {-0.44f, -0.06f, 2}, {-0.43f, -1.32f, 2}}));
    // A narrow screen puts the bow further in.
    engine::Application::SetScreenSize(1024, 768);
    // Switching the bow off and on makes it place itself again for the new screen size. At 1024 by
    // 768 its x goes from -5.98 to -4, while y and z stay.
    Object("Bow").SetActive(false);
    Object("Bow").SetActive(true);
    EXPECT_EQ(BowAt(), Vector3(-4, -1.95f, -3));
}

TEST_F(Bow, AHitEarnsACoinAndItsBandAndTheNextArrowComesTwoSecondsLater) {
    PlayerPrefs::SetInt(PrefKeys::kCircleCoins, 4);
    ASSERT_TRUE(Click("startGame"));
    // A miss of 0.55 lies in the 40 band on either side of the middle: beyond -0.53 or 0.34, but
    // short of -0.76 and 0.6095.
    PlaceTarget(0.55f);  // the arrow drops a little on the way: a 40
    ShootStraight();
    GameObject* shot = Arrow();
    ASSERT_NE(shot, nullptr);
    auto* body = shot->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    // On the bow the arrow was a child of the bow; the release hands it to gameManager, so it no
    // longer moves with the bow.
    EXPECT_EQ(shot->transform().parent(), &Object("gameManager").transform());
    EXPECT_NEAR(body->velocity().x, 25.f, 0.5f);
    ASSERT_TRUE(Until([this] { return Stuck(); }));
    EXPECT_EQ(game().score, 40);
    EXPECT_EQ(rotateArrow::CoinsNumber, 5);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kCircleCoins), 5);
    // The body is read before another frame runs, because a stuck arrow can lose its Rigidbody in
    // the frame after the hit, as the centre-hit test shows.
    EXPECT_TRUE(body->isKinematic());
    EXPECT_EQ(body->velocity(), Vector3(0, 0, 0));
    EXPECT_FALSE(Object("arrowHead").activeSelf());
    EXPECT_EQ(Component<engine::TextMesh>("rt").text, "+40");
    EXPECT_NE(engine::Camera::main()->transform().position(), Vector3(0, 0, -9.32f));  // it followed the arrow
    const auto& sounds = Object("Bow").GetComponent<engine::AudioSource>()->playLog();
    ASSERT_EQ(sounds.size(), 3u);
    EXPECT_EQ(sounds[0].clip, "stringRelease");
    EXPECT_EQ(sounds[1].clip, "arrowSwoosh");
    EXPECT_EQ(sounds[2].clip, "hitOther");
    // The coin and score texts are read after one more frame, which gives the scene time to write
    // the new numbers into them.
    Frame();
    EXPECT_EQ(TextOf("Coinstext"), "5");
    EXPECT_EQ(TextOf("scoreText"), "Score: 40");

    const Vector3 target = Object("target").transform().position();
    // The two waits stand on either side of the two-second mark: about 1.9 seconds after the hit
    // the count is still 19, and at about 2.1 the next arrow has been taken from it.
    Seconds(1.9);
    EXPECT_EQ(game().arrows, 19);
    Seconds(0.2);
    EXPECT_EQ(game().arrows, 18);
    ASSERT_NE(Arrow(), nullptr);
    EXPECT_NE(Arrow(), shot);
    // After a hit the target moves and the camera returns to its start, whereas a miss leaves the
    // target in place.
    EXPECT_NE(Object("target").transform().position(), target);
    EXPECT_EQ(engine::Camera::main()->transform().position(), Vector3(0, 0, -9.32f));
}

TEST_F(Bow, ACentreHitOnTheLastArrowGivesAnotherAndTheGameGoesOn) {
    ASSERT_TRUE(Click("startGame"));
    game().arrows = 0;  // the arrow on the bow is the last
    PlaceTarget(0.f);
    ShootStraight();
    ASSERT_TRUE(Until([this] { return Stuck(); }));
    EXPECT_EQ(game().score, 50);
    // The bonus is added to the supply at the hit, 0 to 1. Laying the next arrow two seconds later
    // takes it back to 0, and so the game doesn't end.
    EXPECT_EQ(game().arrows, 1);
    GameObject* stuck = Arrow();
    Frame();
    // In the frame after the hit the arrow loses its body and becomes a child of the target's
    // first child, so it follows the target's animation.
    EXPECT_EQ(stuck->GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_EQ(stuck->transform().parent(), Object("target").transform().GetChild(0));
    EXPECT_EQ(Component<engine::TextMesh>("rt1").text, "Bonus arrow");
    EXPECT_EQ(Component<engine::Animator>("target").GetCurrentStateName(), "targetAnim");
    EXPECT_EQ(Object("Bow").GetComponent<engine::AudioSource>()->playLog().back().clip, "hitCenter");
    Seconds(2.1);
    EXPECT_EQ(game().gameState, State::game);
    EXPECT_EQ(game().arrows, 0);
    EXPECT_NE(Arrow(), nullptr);
}

TEST_F(Bow, AMissIsCaughtAndTheNextArrowComesAtOnceWithTheTargetLeftWhereItIs) {
    ASSERT_TRUE(Click("startGame"));
    PlaceTarget(6.f);
    const Vector3 target = Object("target").transform().position();
    GameObject* shot = Arrow();
    ShootStraight();
    // The old arrow is compared by address and not read, since it may be destroyed by now. The
    // null check covers a moment with no arrow at all.
    ASSERT_TRUE(Until([&] { return Arrow() && Arrow() != shot; }));
    EXPECT_EQ(game().arrows, 18);
    EXPECT_EQ(game().score, 0);
    EXPECT_EQ(rotateArrow::CoinsNumber, 0);
    EXPECT_EQ(Object("target").transform().position(), target);
}

TEST_F(Bow, AGameHasTwentyShotsAndTwentyOneAfterLeavingWithAnArrowOnTheBow) {
    // Every arrow made to end at once, as a miss does; counts the arrows laid until the end.
    const auto shots = [this] {
        // Starts at 1 for the arrow already on the bow. With 19 in supply, 19 more are laid and
        // the next createArrow ends the game, which makes 20.
        int laid = 1;
        while (game().gameState != State::over) {
            GameObject::Destroy(Arrow());
            Frame();
            game().createArrow(false);
            if (game().gameState != State::over) ++laid;
        }
        return laid;
    };
    ASSERT_TRUE(Click("startGame"));
    EXPECT_EQ(shots(), 20);
    // The score is 0 and so is the best, so there is no new record to show and the button leads
    // straight to the menu.
    ASSERT_TRUE(Click("checkHighScore"));
    EXPECT_TRUE(Shown("menuCanvas"));
    EXPECT_EQ(game().arrows, 19);  // a new arrow laid
    ASSERT_TRUE(Click("startGame"));
    for (int i = 0; i < 3; ++i) {
        GameObject::Destroy(Arrow());
        Frame();
        game().createArrow(false);
    }
    PressKey(engine::KeyCode::Escape);  // back to the menu, the arrow stays on the bow
    EXPECT_EQ(game().gameState, State::menu);
    // Three arrows ended here leave 16 in supply, but going back sets it to 20 while the laid
    // arrow stays. The next game therefore has 1 + 20 = 21 shots.
    EXPECT_EQ(game().arrows, 20);
    ASSERT_TRUE(Click("startGame"));
    EXPECT_EQ(shots(), 21);
}

TEST_F(Bow, GameOverAsksForTheInterstitialOrTheVideoAndKeepsTheBestAtOnce) {
    struct Case {
        bool video;
        std::vector<std::string> calls;
    };
    OnDevice();
    PlayerPrefs::SetInt("firstLaunch", 1);
    for (const Case& c : {Case{false, {"Derezed_Reklame GameOverArrowInt", "callFlurry_single GameOverArrow_Interstitial"}},
                          Case{true, {"ShowRewardVide0 GameOverArrowVideo", "callFlurry_single GameOverArrow_RewVideo"}}}) {
        // The best is set back to 20 before each opening, because the pass before left 30 stored
        // and a score of 30 would no longer beat it.
        PlayerPrefs::SetInt(PrefKeys::kScore, 20);
        Open(kBow);
        adsKovo::IMA_rewardVideo = c.video;
        ASSERT_TRUE(Click("startGame"));
        HostCalls();
        EndGame(30);
        EXPECT_EQ(HostCalls(), c.calls);
        EXPECT_EQ(game().gameState, State::over);
        EXPECT_TRUE(Shown("gameOverCanvas"));
        EXPECT_EQ(TextOf("endscoreText"), "You shot all the arrows and scored 30 points");
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kScore), 30);  // kept even if the player leaves now
        Frame();
        EXPECT_TRUE(Shown("Izgubio"));
        // The high-score screen still tells the best as it was, and the new one beats it.
        ASSERT_TRUE(Click("checkHighScore"));
        EXPECT_TRUE(Shown("highscoreCanvas"));
        EXPECT_EQ(TextOf("actualHighscoreText"), "20 points");
        EXPECT_TRUE(Shown("newHighText"));
        ASSERT_TRUE(Click("hideHighScore"));
        EXPECT_TRUE(Shown("menuCanvas"));
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kScore), 30);
    }
    // The video watched pays nothing here.
    VideoWatched("GameOverArrowVideo");
    EXPECT_EQ(rotateArrow::CoinsNumber, 0);
    // A score below the best goes straight back to the menu.
    ASSERT_TRUE(Click("startGame"));
    EndGame(10);
    ASSERT_TRUE(Click("checkHighScore"));
    EXPECT_FALSE(Shown("highscoreCanvas"));
    EXPECT_TRUE(Shown("menuCanvas"));
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kScore), 30);
}

TEST_F(Bow, GoingBackShowsAnAdvertOnlyWithFourteenArrowsOrFewerLeft) {
    struct Case {
        int arrows;
        std::vector<std::string> calls;
    };
    OnDevice();
    PlayerPrefs::SetInt("firstLaunch", 1);
    // The two cases are neighbours at the limit: 15 arrows left give no host call, 14 give the
    // advert and its event.
    for (const Case& c : {Case{15, {}}, Case{14, {"Derezed_Reklame ArrowNaBackInt", "callFlurry_single ArrowNaBack_Interstitial"}}}) {
        Open(kBow);
        ASSERT_TRUE(Click("startGame"));
        game().arrows = c.arrows;
        HostCalls();
        ASSERT_TRUE(Click("GoBack"));
        EXPECT_EQ(HostCalls(), c.calls) << c.arrows;
        Frame();
        EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, kReturn);
        Seconds(2);  // home
    }
    // The back key in the menu leaves at once, with no advert.
    Open(kBow);
    // Three arrows left would bring an advert with the GoBack button during a game, so its absence
    // here comes from leaving through the menu.
    game().arrows = 3;
    HostCalls();
    PressKey(engine::KeyCode::Escape);
    Frame();
    for (const std::string& call : HostCalls()) EXPECT_EQ(call, "HideBanner ");  // only the house's own
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, kReturn);
}

TEST_F(Bow, ATouchThatHitsNothingStillArmsTheShotWithTheLastDraw) {
    ASSERT_TRUE(Click("startGame"));
    const Vector3 b = BowAt();
    // The full draw is 3 units, so 1.5 units give a length of 0.5.
    Down({b.x - 1.5f, b.y, kAimZ});  // half a draw
    EXPECT_NEAR(game().length, 0.5f, 1e-3f);
    Object("Pozadina").SetActive(false);  // nothing under the pointer any more
    Move({b.x - 3, b.y, kAimZ});
    EXPECT_NEAR(game().length, 0.5f, 1e-3f);
    Up({b.x - 3, b.y, kAimZ});
    // The move to the full 3 units was ignored, so the shot leaves at half of 25, which is 12.5.
    auto* body = Arrow()->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_NEAR(body->velocity().x, 12.5f, 0.2f);
}

} // namespace
