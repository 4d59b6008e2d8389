/*
 * Plays the donut game in its opened scene, frame by frame, and checks where the donut stands,
 * what taps, crashes and gaps do, and how the end panels and the back key behave. The fixture
 * opens the scene and keeps pointers to the donut and its body. Tests press play, then either let
 * the donut fall or steer it by overwriting its position before each frame. Outcomes are read from
 * MainManager1's statics, the saved preferences, the shown panels, the host calls and the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/PrefKeys.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "host/ads/adsKovo.h"
#include "minigames/arcade/donut/MainManager1.h"
#include "minigames/arcade/donut/MovePrepreka.h"
#include "support/MiniGameFixture.h"

using engine::GameObject;
using engine::PlayerPrefs;

namespace {

// Build indexes: the game's own scene, then the one the back key leads to from a run.
constexpr int kDonut = 17;
constexpr int kReturn = 7;

class Donut : public testkit::MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        MakeBootObjects();
        OpenGame();
    }
    // Kept apart from SetUp so that a test can change the preferences and open the scene again.
    // Both pointers are fetched anew because they point at objects of the scene opened last.
    void OpenGame() {
        Open(kDonut);
        donut = &Object("Krofna");
        body = donut->GetComponent<engine::Rigidbody2D>();
    }
    // A failed ASSERT leaves only this helper, not the calling test. The frame runs after the
    // click so that callers see the game already started.
    void Play() {
        ASSERT_TRUE(Click("PlayGame"));
        Frame();
    }
    // The press gets a frame of its own. The release is pushed after that frame, so it waits for
    // the next frame the caller runs.
    void Tap() {
        engine::Input::PushPointerDown({100, 1500});
        Frame();
        engine::Input::PushPointerUp({100, 1500});
    }
    // The nearest obstacle still ahead of (or at) the donut.
    GameObject* Ahead() {
        // Picks the smallest x among obstacles further right than one unit behind the donut. With
        // the donut at -5.5 the limit is -6.5: of obstacles at -6.8, -6.2 and 3, the one at -6.2
        // is returned. Null means that no obstacle qualifies yet.
        GameObject* best = nullptr;
        for (GameObject* o : GameObject::FindGameObjectsWithTag(MovePrepreka::kTag))
            if (o->transform().position().x > donut->transform().position().x - 1 &&
                (!best || o->transform().position().x < best->transform().position().x))
                best = o;
        return best;
    }
    // Keeps the donut `above` its gap's height, frame by frame, until `done`.
    template <class Done>
    void Steer(float above, Done done) {
        // The cap of 1200 frames ends the loop when the condition never comes true; the assertion
        // after it then reports the failure instead of the test hanging.
        for (int i = 0; i < 1200 && !done(); ++i) {
            // Until the first obstacle comes, the donut is held at the middle.
            GameObject* o = Ahead();
            const engine::Vector3 at = donut->transform().position();
            donut->transform().SetPosition({at.x, o ? o->transform().position().y + above : 0.f, at.z});
            // Speed gathered from falling would otherwise grow from frame to frame and pull the
            // donut off the height just set.
            body->SetVelocity({0, 0});
            Frame();
        }
        ASSERT_TRUE(done());
    }
    GameObject* donut = nullptr;
    engine::Rigidbody2D* body = nullptr;
};

TEST_F(Donut, TheDonutStandsFurtherLeftOnAWideScreen) {
    struct Case {
        int width, height;
        float x;
    };
    // The width to height ratios are about 1.33, 1.78, 1.4 and 0.56. The change from -5.5 to -7.2
    // thus falls between 1.33 and 1.4, and a portrait screen keeps the nearer position.
    for (const Case& c : {Case{1024, 768, -5.5f}, Case{1920, 1080, -7.2f}, Case{1400, 1000, -7.2f}, Case{1080, 1920, -5.5f}}) {
        engine::Application::SetScreenSize(c.width, c.height);
        Frame();
        EXPECT_EQ(donut->transform().position().x, c.x) << c.width << "x" << c.height;
    }
}

TEST_F(Donut, TapsDoNothingBeforePlayOrAfterACrash) {
    const float y = donut->transform().position().y;
    Tap();
    // Thirty frames are enough for any gravity at work to show as a changed height or speed.
    Frames(30);
    EXPECT_EQ(donut->transform().position().y, y);  // it hangs still
    EXPECT_EQ(body->velocity(), engine::Vector2(0, 0));
    Play();
    Frames(10);
    EXPECT_LT(body->velocity().y, 0.f);  // falling
    Tap();
    Frames(2);
    EXPECT_GT(body->velocity().y, 0.f);
    // Down to the ground: a crash, and the end of taps.
    for (int i = 0; i < 600 && !MainManager1::deadDonut; ++i) Frame();
    // The loop above also ends after 600 frames without a crash, so the crash itself has to be
    // asserted before the checks that depend on it.
    ASSERT_TRUE(MainManager1::deadDonut);
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    // The speed at the crash is kept for comparison: a tap that still worked would replace it with
    // an upward one.
    const engine::Vector2 v = body->velocity();
    Tap();
    Frames(2);
    EXPECT_EQ(body->velocity(), v);
}

TEST_F(Donut, ARunEndedBeforeAGapShowsTheGameOverPanelEvenWithAVideo) {
    adsKovo::IMA_rewardVideo = true;
    Play();
    // No tap is made, so the donut drops before reaching a gap and the run ends without coins. A
    // ready video alone is not enough for the offer.
    for (int i = 0; i < 600 && !MainManager1::deadDonut; ++i) Frame();
    EXPECT_TRUE(Shown("GameOverPanel"));
    EXPECT_FALSE(Shown("WatchVideo"));
    // The fallback of 1 makes a missing key fail, so the 0 must really have been stored.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kPrviUlazDonut, 1), 0);
}

TEST_F(Donut, GapsPayAndTheVideoPaysTheRunAgain) {
    OnDevice();
    // Stored before the scene is opened again, so that the run starts from a balance of 3.
    PlayerPrefs::SetInt(PrefKeys::kLopticaSkace, 3);
    OpenGame();
    adsKovo::IMA_rewardVideo = true;
    Play();
    // Height 0 is the middle of the gap. Steering stops once two gaps have paid.
    Steer(0, [] { return MainManager1::Coins >= 2; });
    // Those gone by are removed at the left edge.
    for (GameObject* o : GameObject::FindGameObjectsWithTag(MovePrepreka::kTag)) EXPECT_GT(o->transform().position().x, -12.5f);
    // The saved balance grows during the run, before any video: 3 + 2 = 5.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kLopticaSkace), 5);
    EXPECT_EQ(Object("NovacPolje").GetComponent<engine::Text>()->text, "2");
    // Into the next obstacle's upper part.
    Steer(3, [] { return MainManager1::deadDonut; });
    ASSERT_TRUE(Shown("WatchVideo"));
    ASSERT_TRUE(Click("gledajVideoZaDupliCoins"));
    // The crash had stopped time; accepting the offer sets it running again.
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    VideoWatched("DupliCoinsDonut");
    // The 3 held before, the 2 earned in the run and the same 2 once more for the video make 7,
    // both in the static and in the preferences.
    EXPECT_EQ(MainManager1::CoinsPravi, 3 + 2 * 2);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kLopticaSkace), 7);
    EXPECT_TRUE(Shown("ThanksForWatching"));
}

TEST_F(Donut, AnObstaclesEndReachedPastItsGapEndsTheRun) {
    Play();
    // Over the upper part, within the obstacle's end.
    Steer(14, [] { return MainManager1::deadDonut; });
    EXPECT_TRUE(engine::Log::Contains("Ovde"));
    // Passing over the obstacle instead of through its gap pays nothing.
    EXPECT_EQ(MainManager1::Coins, 0);
}

TEST_F(Donut, TheBackKeyClosesWhatIsUpInItsOrder) {
    OnDevice();
    PlayerPrefs::SetInt("firstLaunch", 1);
    // The offer: to its second thoughts, then nothing more.
    MainManager1::Coins = 1;
    adsKovo::IMA_rewardVideo = true;
    Play();
    // Ends the run directly. With one coin counted and a video ready, this brings up the offer
    // rather than the game-over panel.
    Component<MainManager1>("PanelGlavni").GameOver();
    ASSERT_TRUE(Shown("WatchVideo"));
    PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(Shown("WatchVideo"));
    EXPECT_TRUE(Shown("AreYouSure"));
    // A second press must neither close the question nor leave the scene.
    PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(Shown("AreYouSure"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, kDonut);
    // The game-over panel: an interstitial and a new run.
    Object("AreYouSure").SetActive(false);
    // Switched on by hand, with the question hidden first, so that the back key meets this panel
    // as the one that is up.
    Object("GameOverPanel").SetActive(true);
    // Reading the host calls also empties the record; what came before is dropped so that the next
    // read holds the interstitial alone.
    HostCalls();
    PressKey(engine::KeyCode::Escape);
    Frame();
    EXPECT_EQ(HostCalls(), std::vector<std::string>{"Derezed_Reklame AdvDonut"});
    EXPECT_TRUE(engine::Log::Contains("Restart"));
    EXPECT_TRUE(Shown("PlayPanel"));
    // In play: home.
    PressKey(engine::KeyCode::Escape);
    Frame();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, kReturn);
    EXPECT_TRUE(engine::Log::Contains("QUIT"));
}

} // namespace
