/*
 * Plays the colour wheel game by tapping while the wanted sector is, or is not, under the picker,
 * and checks targets, coins, countdown, best result and the panels at the end. The helpers run
 * frames until the picker's currentID equals or differs from its choosenID, then a tap away from
 * the buttons is judged by the game itself. A right tap pays a coin and takes one off a countdown
 * from 99; a wrong tap or a target that goes by ends the game. State is read through GameManager's
 * and Picker's static members and PlayerPrefs, where coins and records outlast a reopened scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/PrefKeys.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "host/ads/adsKovo.h"
#include "minigames/arcade/circle/GameManager.h"
#include "minigames/arcade/circle/Picker.h"
#include "minigames/arcade/hub/Moneyyy.h"
#include "support/MiniGameFixture.h"

using engine::PlayerPrefs;
using State = GameManager::GameState;

namespace {

constexpr int kCircle = 2;
constexpr int kReturn = 7;

class ColourCircle : public testkit::MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        MakeBootObjects();
        OpenCircle();
    }
    // Reopening gives a game back in its menu state; the picker is fetched again because the old
    // pointer belongs to the scene before.
    void OpenCircle() {
        Open(kCircle);
        picker = &Component<Picker>("Picker");
    }
    // A press away from every button, let go in the next frame.
    void Tap() {
        // The press is handled within the frame, so tests can check its result as soon as this
        // returns. The release is only queued here and is seen by the next frame that runs.
        engine::Input::PushPointerDown({100, 1500});
        Frame();
        engine::Input::PushPointerUp({100, 1500});
    }
    // Runs until the target sector is under the picker (false if the game ends first).
    bool UntilTargetUnder() {
        for (int i = 0; i < 600 && GameManager::CurrentState() == State::Playing; ++i) {
            // Tested before a frame is run, so a target already under the picker is reported
            // without letting the wheel turn past it.
            if (picker->currentID == picker->choosenID) return true;
            Frame();
        }
        return false;
    }
    // Runs until another sector than the target is under the picker.
    void UntilOtherUnder() {
        // The limit is needed because the wheel stands still once the game is over, and the ids
        // might then never differ.
        for (int i = 0; i < 600 && picker->currentID == picker->choosenID; ++i) Frame();
    }
    void Start() {
        ASSERT_TRUE(Click("Play"));
        Frame();
        ASSERT_EQ(GameManager::CurrentState(), State::Playing);
    }
    std::string PickerState() { return picker->anim->GetCurrentStateName(); }
    Picker* picker = nullptr;
};

TEST_F(ColourCircle, TargetsAreNeverTheSectorLastUnderThePicker) {
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        // The first target is drawn while the scene opens, so the seed has to be set before it;
        // twelve seeds give twelve separate draws.
        engine::Random::InitState(seed);
        OpenCircle();
        EXPECT_NE(picker->choosenID, 0) << seed;  // sector 0 starts under the picker
    }
    Start();
    for (int tap = 0; tap < 12; ++tap) {
        ASSERT_TRUE(UntilTargetUnder()) << tap;
        // Read before the tap, since a right tap draws the next target at once and the wheel turns
        // on meanwhile.
        const int tapped = picker->currentID;
        Tap();
        ASSERT_EQ(GameManager::CurrentState(), State::Playing);
        EXPECT_NE(picker->choosenID, tapped);
    }
    // Twelve right taps from 99 leave 87.
    EXPECT_EQ(GameManager::CountDown(), 87);
    EXPECT_EQ(Object("countDownTxt").GetComponent<engine::Text>()->text, "87");
}

TEST_F(ColourCircle, TapsCountOnlyWhileAGameIsPlayed) {
    // Still in the menu: this tap must change neither the state, the coins nor the countdown.
    Tap();
    Frames(30);
    EXPECT_EQ(GameManager::CurrentState(), State::Menu);
    EXPECT_EQ(GameManager::CountDown(), 99);
    EXPECT_EQ(Picker::CoinsNumber, 0);
    Start();
    ASSERT_TRUE(UntilTargetUnder());
    Tap();
    UntilOtherUnder();
    Tap();  // on the wrong sector: the end
    ASSERT_EQ(GameManager::CurrentState(), State::Fail);
    const double wheel = Object("Wheel").transform().eulerAngles().z;
    // A tap after the end is ignored too: one right tap was made in all, so there is 1 coin and
    // the countdown stays at 99 - 1 = 98.
    Tap();
    Frames(30);
    EXPECT_EQ(Picker::CoinsNumber, 1);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kCircleCoins), 1);
    EXPECT_EQ(GameManager::CountDown(), 98);
    EXPECT_EQ(Object("Wheel").transform().eulerAngles().z, wheel);  // stopped at the end
}

TEST_F(ColourCircle, AWrongTapOrAMissedTargetEndsTheGame) {
    adsKovo::IMA_rewardVideo = true;
    Start();
    UntilOtherUnder();
    Tap();
    EXPECT_EQ(GameManager::CurrentState(), State::Fail);
    EXPECT_EQ(PickerState(), Picker::kWrong);
    Frame();
    // No coin in this game: the game-over panel, not the offer, even with a video ready.
    EXPECT_TRUE(Shown("GameOver"));
    EXPECT_FALSE(Shown("WatchVideo"));
    EXPECT_FALSE(Shown("ZvukPozadina"));

    OpenCircle();
    Start();
    ASSERT_TRUE(UntilTargetUnder());
    // Here the game ends without a tap, which the picker shows by kHide, where a wrong tap gives
    // kWrong.
    UntilOtherUnder();  // gone by untapped
    Frame();
    EXPECT_EQ(GameManager::CurrentState(), State::Fail);
    EXPECT_EQ(PickerState(), Picker::kHide);
    EXPECT_FALSE(picker->allowCheck);
}

TEST_F(ColourCircle, TheBestResultKeepsTheLowestCountdownAndItsShortestTime) {
    struct Case {
        // The -1 stands for a missing key, which differs from a stored 0; that is why HasKey is
        // checked as well as the value.
        int best, time;  // stored; time -1: never written
        int countDown;
        float seconds;
        int bestAfter, timeAfter;  // time -1: still never written
    };
    const Case cases[] = {
        {5, 40, 5, 30.7f, 5, 30},  // as low, quicker
        {5, 40, 5, 50.f, 5, 40},   // as low, slower: nothing stored
        {5, 40, 4, 55.2f, 4, 55},  // lower
        {5, 40, 6, 10.f, 5, 40},   // higher
        {99, -1, 99, 12.f, 99, 12},  // the first result at the start value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countDown);
        // Clears what the case before has stored, so that each row starts from its own values
        // alone.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt(PrefKeys::kBest, c.best);
        if (c.time >= 0) PlayerPrefs::SetInt(PrefKeys::kTime, c.time);
        GameManager& game = *GameManager::instance;
        game.countDownFrom = c.countDown;
        // Moves the start back instead of waiting. The time is kept in whole seconds with the rest
        // cut off: 30.7 is stored as 30, and 55.2 as 55.
        game.timeStart = engine::Time::time() - c.seconds;
        game.CheckRecord();
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kBest, 99), c.bestAfter);
        EXPECT_EQ(PlayerPrefs::HasKey(PrefKeys::kTime), c.timeAfter >= 0);
        if (c.timeAfter >= 0) {
            EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kTime), c.timeAfter);
        }
    }
}

TEST_F(ColourCircle, AWonGamePaysNinetyNineCoinsAndTwiceThatAfterTheVideo) {
    OnDevice();
    Start();
    for (int tap = 0; tap < 99; ++tap) {
        ASSERT_TRUE(UntilTargetUnder()) << tap;
        // The video becomes ready only before the last of the 99 taps, so the offer depends on the
        // flag as it is when the game ends, not when it starts.
        if (tap == 98) adsKovo::IMA_rewardVideo = true;
        Tap();
    }
    EXPECT_EQ(GameManager::CurrentState(), State::Success);
    // A won game leaves the picker in the same state as a wrong tap, so only the game state tells
    // the two apart.
    EXPECT_EQ(PickerState(), Picker::kWrong);
    EXPECT_EQ(Object("countDownTxt").GetComponent<engine::Text>()->text, "0");
    EXPECT_EQ(Picker::trenutniSkor, 99);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kCircleCoins), 99);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kBest), 0);
    ASSERT_TRUE(Shown("WatchVideo"));
    ASSERT_TRUE(Click("gledajVideoZaDupliCoins"));
    VideoWatched("DupliCoinsCircle");
    // The video pays the game's 99 coins a second time: 99 + 99 = 198.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kCircleCoins), 198);
    EXPECT_TRUE(Shown("ThanksForWatching"));
    // The way home hands the 198 over.
    ASSERT_TRUE(Click("CloseGame"));
    Frames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, kReturn);
    EXPECT_EQ(Moneyyy::Money, 198);
}

TEST_F(ColourCircle, EveryFourthGameOverAsksForAnInterstitial) {
    OnDevice();
    PlayerPrefs::SetInt("firstLaunch", 1);
    for (int game = 1; game <= 4; ++game) {
        // The count of game-overs has to survive reopening the scene, as only the fourth asks. The
        // calls are read once, after the loop, so a request from an earlier game would show up in
        // the list too.
        OpenCircle();
        Start();
        UntilOtherUnder();
        Tap();
        ASSERT_TRUE(Shown("GameOver"));
    }
    std::vector<std::string> interstitials;
    for (const std::string& call : HostCalls())
        if (call.rfind("Derezed_Reklame", 0) == 0) interstitials.push_back(call);
    EXPECT_EQ(interstitials, std::vector<std::string>{"Derezed_Reklame GameOverX4_Circles"});
}

} // namespace
