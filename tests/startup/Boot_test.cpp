/*
 * Steps the start-up scenes frame by frame and checks when the house, scene 1, becomes active. The
 * Boot fixture installs a manually answered host and opens scene 0; its tests then run frames,
 * count the calls the host received and post the answer themselves. The Splash fixture at the end
 * registers a small scene of its own instead. Times are turned into frames of 1/60 s, so the frame
 * counts in the tests are exact boundaries.
 */
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/platform/HostActivity.h"
#include "engine/platform/HostAnswers.h"
#include "engine/platform/StandInHost.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPress.h"
#include "startup/Loading.h"
#include "startup/Loading1.h"
#include "support/HouseFixture.h"

using engine::GameObject;
using engine::SceneManager;
using engine::StandInHost;

namespace {

class Boot : public testkit::HouseTest {
protected:
    void SetUp() override {
        HouseTest::SetUp();
        host_ = std::make_shared<StandInHost>(StandInHost::Mode::Manual);
        // This has to follow the base SetUp, which clears the current host, and precede OpenScene,
        // so that calls made while the scene is built reach this host.
        engine::HostActivity::SetCurrent(host_);
        OpenScene(0);
    }
    static std::string Percent() { return GameObject::FindAny("LoadingText")->GetComponent<engine::Text>()->text; }
    // Adds each comparison as 0 or 1. Calls told to fail are counted as well, which the banner
    // test relies on.
    int Calls(const std::string& method) const {
        int n = 0;
        for (const auto& c : host_->calls()) n += c.method == method;
        return n;
    }
    std::shared_ptr<StandInHost> host_;
};

TEST_F(Boot, CountsFramesUpToAHundredPercent) {
    EXPECT_TRUE(Loading::ShowSplash && Loading::mase && Loading::isFocus1);
    EXPECT_FALSE(Loading::Interstitial);
    Frame();
    EXPECT_EQ(Percent(), "2%");
    // 1 + 163 = 164 frames so far and still 99%, so the next check pins the change to 100% to a
    // single frame.
    Frames(163);
    EXPECT_EQ(Percent(), "99%");
    Frame();  // the 165th frame
    EXPECT_EQ(Percent(), "100%");
    // Frame 166 hides the text, which is why the tests below run 166 frames before they look for
    // the request to continue.
    Frame();
    EXPECT_FALSE(GameObject::FindAny("LoadingText")->activeInHierarchy());
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);  // held: no answer yet
}

TEST_F(Boot, OnTheDeviceAsksTheHostAndOpensTheHouseAfterItsAnswer) {
    engine::Application::SetIsDevice(true);
    Frames(166);
    Seconds(0.1);
    EXPECT_EQ(Calls("prikaziContinue"), 1);
    EXPECT_FALSE(GameObject::FindAny("ContinueBtn")->activeSelf());  // never on the device
    Seconds(5.0);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);  // no time-out
    engine::HostAnswers::Post("Loading", "nastaviContinueIzAS", "");
    // Five frames are about 0.083 s, just short of the 0.1 s delay; three more make about 0.133 s,
    // past it.
    Frames(5);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
    Frames(3);  // 0.1 s after the answer
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
}

// No answer is posted here, so the house can open only because the failed call itself lets the
// loader go on.
TEST_F(Boot, AFailingHostCallOpensTheHouseAtOnce) {
    engine::Application::SetIsDevice(true);
    host_->FailCalls("prikaziContinue", true);
    Frames(166);
    Seconds(0.15);
    EXPECT_TRUE(engine::Log::Contains("prikaziContinue failed, opening the house"));
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
}

// A told call that fails on the device (the banner here) stops nothing: the loader sets its
// flags, asks to continue and lets the house in, and the failure is logged once.
TEST_F(Boot, AFailingBannerCallStopsNothingAndIsLoggedOnce) {
    engine::Application::SetIsDevice(true);
    host_->FailCalls("HideBanner", true);
    // SetUp has already loaded the scene once with working calls. Clearing two flags and loading
    // again shows that this second load sets them despite the failing banner call.
    Loading::mase = Loading::isFocus1 = false;
    OpenScene(0);
    EXPECT_TRUE(Loading::mase && Loading::isFocus1 && Loading::ShowSplash);
    Frames(166);
    Seconds(0.15);
    EXPECT_EQ(Calls("prikaziContinue"), 1);
    engine::HostAnswers::Post("Loading", "nastaviContinueIzAS", "");
    Seconds(0.2);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    EXPECT_GE(Calls("HideBanner"), 4);
    // At least four calls failed, yet the log holds a single line: repeated failures of the same
    // method are not logged again.
    EXPECT_EQ(engine::Log::Count("host call HideBanner failed"), 1u);
}

TEST_F(Boot, OffTheDeviceTheContinueButtonStandsInForTheHost) {
    Frames(166);
    Seconds(0.15);
    EXPECT_EQ(Calls("prikaziContinue"), 0);
    GameObject* button = GameObject::Find("ContinueBtn");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(engine::UiPress(*button));
    Seconds(0.2);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
}

// Two frames must show some fill, and the house must be open by the sixth.
TEST_F(Boot, TheReturnSceneFillsItsBarAndOpensTheHouse) {
    OpenScene(7);
    EXPECT_TRUE(Loading1::ShowLoading);
    auto* bar = GameObject::Find("LoadBar")->GetComponent<engine::Image>();
    Frames(2);
    EXPECT_GT(bar->fillAmount(), 0.f);
    Frames(4);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
}

} // namespace

#include "engine/input/Input.h"
#include "startup/SpalshScreen.h"

namespace {

class Splash : public testkit::HouseTest {
protected:
    void SetUp() override {
        HouseTest::SetUp();
        // Registered after the base SetUp, because that empties the scene registry before it adds
        // the game's scenes.
        engine::SceneManager::Register(20, "SplashTest", [] { GameObject::Create("Splash")->AddComponent<SpalshScreen>(); });
        OpenScene(20);
    }
};

// Checks both sides of the limit: at 1.9 s the splash is still active, at 2.1 s the house is.
TEST_F(Splash, OpensTheHouseAfterTwoSeconds) {
    Seconds(1.9);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 20);
    Seconds(0.2);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    EXPECT_TRUE(engine::Application::neverSleep());
}

// A single frame is run, far less than the two-second wait, so only the touch can have opened the
// house.
TEST_F(Splash, ATouchOpensTheHouseAtOnce) {
    engine::Input::PushPointerDown({500, 500});
    Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
}

} // namespace
