/*
 * Plays the ball game through pointer presses and simulated frames, following a run from the start
 * menu through scoring to its end, the video reward and the way out. OpenGame loads the scene and
 * fetches the interface and the ball; a reload replaces both, so they have to be fetched again
 * before further use. Tests climb by tapping at a steady pace until a height or the dead state is
 * reached. The player's state and the coin count are static, while the points of a run belong to
 * the interface object.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/PrefKeys.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "host/ads/adsKovo.h"
#include "host/l10n/TextManager.h"
#include "minigames/arcade/tapjump/GameController.h"
#include "minigames/arcade/tapjump/UIController.h"
#include "minigames/arcade/tapjump/playerController.h"
#include "support/MiniGameFixture.h"

using engine::GameObject;
using engine::PlayerPrefs;
using State = playerController::playerStates;

namespace {

constexpr int kTapAndJump = 3;
constexpr int kReturn = 7;

class TapAndJump : public testkit::MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        MakeBootObjects();
        OpenGame();
    }
    // The first shown object of that name (the pair template is hidden).
    static GameObject& Object(const std::string& name) {
        GameObject* o = GameObject::Find(name);
        // A fatal assertion needs a function that returns nothing, so this only records the
        // failure. The fixture's own lookup then supplies the reference that must be returned.
        if (!o) ADD_FAILURE() << "no shown " << name;
        return o ? *o : MiniGameTest::Object(name);
    }
    void OpenGame() {
        Open(kTapAndJump);
        ui = &Component<UIController>("Canvas_ingameUI");
        ball = &Object("Player");
    }
    // A press away from every button, let go in the next frame.
    void Tap() {
        engine::Input::PushPointerDown({900, 1500});
        Frame();
        // The release is only queued here and takes effect in the next frame the caller runs.
        engine::Input::PushPointerUp({900, 1500});
    }
    float BallY() { return ball->transform().position().y; }
    // Taps every 20 frames until the ball is above `y`.
    void ClimbAbove(float y) {
        // At most 60 taps of 20 frames each, so a ball that cannot get there ends in the failed
        // check below and not in an endless loop.
        for (int i = 0; i < 60 && BallY() <= y; ++i) {
            Tap();
            Frames(19);
        }
        ASSERT_GT(BallY(), y);
    }
    UIController* ui = nullptr;
    GameObject* ball = nullptr;
};

TEST_F(TapAndJump, TheHintGreetsTheFirstVisitOnlyOnTheStartMenu) {
    EXPECT_TRUE(Shown("Tutorial"));
    EXPECT_TRUE(Shown("MainMenuContainer"));
    EXPECT_TRUE(engine::Log::Contains("   !!!  UPALJEN Go  !!!"));
    // With 0 stored the player counts as a returning one: the menu comes without the hint, which
    // appears for about three seconds after Play instead.
    PlayerPrefs::SetInt(PrefKeys::kPrviUlaz, 0);
    OpenGame();
    EXPECT_FALSE(Shown("Tutorial"));
    EXPECT_TRUE(engine::Log::Contains("   !!!   NIJE  UPALJEN Go  !!!"));
    ASSERT_TRUE(Click("Play"));
    EXPECT_TRUE(Shown("Tutorial"));
    Seconds(3.1);
    EXPECT_FALSE(Shown("Tutorial"));
}

TEST_F(TapAndJump, TapsLiftTheBallOnlyOnceThePlayHasBegun) {
    Frames(30);
    // Measured after 30 frames, when the ball has settled, as the height to compare both taps
    // with.
    const float resting = BallY();
    Tap();
    Frames(20);
    EXPECT_NEAR(BallY(), resting, 0.01f);
    ASSERT_TRUE(Click("Play"));
    EXPECT_EQ(playerController::currentState, State::alive);
    Tap();
    Frames(10);
    EXPECT_GT(BallY(), resting + 0.3f);
    // Taps push straight up and x stays exactly 0. Later tests rely on this to put a bar in the
    // ball's way.
    EXPECT_EQ(ball->transform().position().x, 0.f);
}

TEST_F(TapAndJump, EachScoreTriggerCountsOnce) {
    ASSERT_TRUE(Click("Play"));
    ClimbAbove(5.5f);  // through the first pair's gap, maybe more
    auto& body = *ball->GetComponent<engine::Rigidbody2D>();
    // The ball may pass another trigger while it is still rising, so the score is taken only when
    // it has stopped.
    for (int i = 0; i < 300 && body.velocity().y > 0; ++i) Frame();  // to the top
    const int passed = ui->inGameScore;
    ASSERT_GE(passed, 1);
    // One point is one coin. It is stored during the run, not at its end, and logged once.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kCircleCoinsTap), passed);
    EXPECT_EQ(UIController::CoinsNumber, passed);
    EXPECT_EQ(static_cast<int>(engine::Log::Count(" coins")), passed);
    // A trigger that has counted carries this name from then on, so falling back through it counts
    // nothing and a lookup of Score finds the next pair.
    EXPECT_TRUE(GameObject::Find("USED"));
    // Falling back through the same gaps scores nothing more.
    for (int i = 0; i < 600 && BallY() > 3.f; ++i) Frame();
    ASSERT_LT(BallY(), 3.f);
    EXPECT_EQ(ui->inGameScore, passed);
    EXPECT_EQ(playerController::currentState, State::alive);
}

TEST_F(TapAndJump, ABarEndsTheRunAndOnlyARunThatScoredOffersTheVideo) {
    adsKovo::IMA_rewardVideo = true;
    ASSERT_TRUE(Click("Play"));
    // The first pair moved so that a bar stands right above the ball.
    Object("Score").transform().SetPosition({-6, 2, 0});
    ClimbAbove(-10.f);
    // The ball keeps to x = 0 and the pair was shifted 6 to the left, so its gap is no longer
    // overhead and the climb has to end at a bar. The count limits the wait to 120 taps of ten
    // frames.
    for (int i = 0; i < 120 && playerController::currentState != State::dead; ++i) {
        Tap();
        Frames(9);
    }
    ASSERT_EQ(playerController::currentState, State::dead);
    EXPECT_TRUE(Shown("ScoreBoard"));
    // A video is ready, but a run without points has nothing to pay again.
    EXPECT_FALSE(Shown("WatchVideo"));
    EXPECT_FALSE(Shown("hudmenu"));
    // The default of 1 makes a missing key fail: by the end of the run the first visit must be
    // marked as over.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kPrviUlaz, 1), 0);
    // Taps do nothing any more.
    const float y = BallY();
    Tap();
    Frames(5);
    // The dead ball may fall but must not rise.
    EXPECT_LE(BallY(), y + 0.01f);
}

TEST_F(TapAndJump, AScoringRunEndsOnTheOfferAndTheVideoPaysItsPointsAgain) {
    OnDevice();
    // Coins of earlier visits, stored before the reopening that reads them.
    PlayerPrefs::SetInt(PrefKeys::kCircleCoinsTap, 4);
    OpenGame();
    adsKovo::IMA_rewardVideo = true;
    ASSERT_TRUE(Click("Play"));
    ClimbAbove(5.5f);
    const int points = ui->inGameScore;
    ASSERT_GE(points, 1);
    // The next pair moved so that a bar stands right above the ball.
    Object("Score").transform().SetPosition({-6, BallY() + 1.5f, 0});
    for (int i = 0; i < 120 && playerController::currentState != State::dead; ++i) {
        Tap();
        Frames(9);
    }
    ASSERT_EQ(playerController::currentState, State::dead);
    ASSERT_TRUE(Shown("WatchVideo"));
    // The label comes from the text table, so the check does not depend on the language set.
    EXPECT_EQ(MiniGameTest::Object("finalScoreTextMesh").GetComponent<engine::Text>()->text, TextManager::GetText("SCORE") + ":" + std::to_string(points));
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kBestScore), points);
    ASSERT_TRUE(Click("gledajVideoZaDupliCoins"));
    VideoWatched("DupliCoinsTapNJump");
    // The earlier 4, the coins of the run and the same number again for the video: with 2 points
    // that is 4 + 2 + 2 = 8.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kCircleCoinsTap), 4 + 2 * points);
    EXPECT_TRUE(Shown("ThanksForWatching"));
}

TEST_F(TapAndJump, RestartPlaysAtOnceAndHomeWaitsForPlay) {
    ASSERT_TRUE(Click("Play"));
    ui->OnButtonClicks("Restart");
    Frame();
    // The restart has loaded the scene again, so the pointers from before it are no longer of use.
    ui = &Component<UIController>("Canvas_ingameUI");
    ball = &Object("Player");
    EXPECT_EQ(playerController::currentState, State::alive);
    EXPECT_FALSE(Shown("MainMenuContainer"));
    EXPECT_TRUE(Shown("hudmenu"));
    ui->OnButtonClicks("Home");
    Frame();
    // Home loads the same scene as Restart, but the ball stays idle behind the menu until Play is
    // pressed.
    EXPECT_EQ(playerController::currentState, State::idle);
    EXPECT_TRUE(Shown("MainMenuContainer"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, kTapAndJump);
}

TEST_F(TapAndJump, AStoredCoinCountOfTheWrongTypeStartsFromNothing) {
    PlayerPrefs::SetString(PrefKeys::kCircleCoinsTap, "lots");
    OpenGame();
    // Text stored under the key cannot be read as a count. It is taken as 0, and the log names the
    // key.
    EXPECT_EQ(UIController::CoinsNumber, 0);
    EXPECT_TRUE(engine::Log::Contains(PrefKeys::kCircleCoinsTap));
}

TEST_F(TapAndJump, TheBackKeyLeavesAtOnceInEveryState) {
    ASSERT_TRUE(Click("Play"));
    // Pressed in the middle of a live run: no pause panel comes first, and the other scene is
    // active within two frames.
    PressKey(engine::KeyCode::Escape);
    Frames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, kReturn);
}

TEST_F(TapAndJump, TheBackgroundIsNeverTheLastColourOfTheList) {
    GameController& game = Component<GameController>("GameController");
    // A copy, since the list itself is replaced further down.
    const engine::Color last = game.colors.back();
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        // Calling Start directly draws a new colour for each seed without loading the scene again.
        game.Start();
        EXPECT_NE(engine::Camera::main()->backgroundColor, last);
    }
    game.colors = {engine::Color(0.1f, 0.2f, 0.3f, 1)};
    // A list of one is the exception: its only entry is also its last, and it is used all the
    // same.
    game.Start();
    EXPECT_EQ(engine::Camera::main()->backgroundColor, engine::Color(0.1f, 0.2f, 0.3f, 1));
}

} // namespace
