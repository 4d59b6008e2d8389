#include <gtest/gtest.h>

#include <memory>

#include "base/AppLinks.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Application.h"
#include "engine/platform/HostActivity.h"
#include "engine/platform/StandInHost.h"
#include "rooms/settings/OpenURL.h"
#include "rooms/settings/SettingsSoundPlayer.h"
#include "rooms/settings/btnMoreGames.h"
#include "rooms/settings/btnShare.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class SettingsButtons : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        host = std::make_shared<StandInHost>(StandInHost::Mode::Manual);
        HostActivity::SetCurrent(host);
        GameObject* cam = GameObject::Create("Cam");
        cam->SetTag(Camera::kMainCameraTag);
        cam->AddComponent<Camera>();
    }
    void TearDown() override {
        // The current host is global, so it is taken away before the engine is torn down and does
        // not reach the next test.
        HostActivity::SetCurrent(nullptr);
        EngineTest::TearDown();
    }
    // A button 10 units ahead under the screen's centre.
    GameObject* Button(const std::string& name) {
        GameObject* o = GameObject::Create(name);
        o->transform().SetPosition({0, 0, 10});
        o->AddComponent<BoxCollider>();
        return o;
    }
    // The move has its own frame before the release, so a button can notice that the pointer has
    // left it.
    void PressAndRelease(Vector2 down, Vector2 up) {
        Input::PushPointerDown(down);
        Frame();
        Input::PushPointerMove(up);
        Frame();
        Input::PushPointerUp(up);
        Frame();
    }
    std::shared_ptr<StandInHost> host;
    // kOn meets the collider that Button places straight ahead; kOff lies near a corner and misses
    // it.
    static constexpr Vector2 kOn{540, 960};
    static constexpr Vector2 kOff{10, 10};
};

TEST_F(SettingsButtons, ShareSoundsAtThePressAndSharesOnlyOnAReleaseOverItOnTheDevice) {
    Application::SetIsDevice(true);
    GameObject* b = Button("btnShare");
    auto& sound = b->AddComponent<AudioSource>();
    // Without this a sound at start could enter the play log and spoil the count of one per press.
    sound.SetPlayOnAwake(false);
    sound.SetClip(AudioClip::Create("tap", 100, 1, 44100));
    b->AddComponent<btnShare>();
    Frame();
    // Sound and sharing part here: the press on the button already plays, while the release
    // elsewhere must not reach the host.
    PressAndRelease(kOn, kOff);
    EXPECT_EQ(sound.playLog().size(), 1u);
    EXPECT_TRUE(host->TakeCalls().empty());
    PressAndRelease(kOn, kOn);
    const auto calls = host->TakeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "shareAPP2");
    // The same full press is repeated off the device, so the missing host call can only come from
    // this switch.
    Application::SetIsDevice(false);
    PressAndRelease(kOn, kOn);
    EXPECT_TRUE(host->TakeCalls().empty());
}

TEST_F(SettingsButtons, MoreGamesAndLinksOpenTheirPages) {
    Button("btnMoreGames")->AddComponent<btnMoreGames>();
    auto& link = GameObject::Create("Link")->AddComponent<OpenURL>();
    link.websiteAddress = "https://example.org/x";
    Frame();
    PressAndRelease(kOn, kOff);
    EXPECT_TRUE(Application::openedUrls().empty());
    PressAndRelease(kOn, kOn);
    // OpenURL is called by name instead of pressed. It comes after the button, and the list is
    // compared in that order.
    link.gameObject().SendMessage("OpenURLOnClick");
    EXPECT_EQ(Application::openedUrls(), (std::vector<std::string>{AppLinks::kDeveloperPage, "https://example.org/x"}));
}

TEST_F(SettingsButtons, TheRoomsClickPlaysOnItsOwnSourceAtSevenTenths) {
    GameObject* o = GameObject::Create("SettingsSoundPlayer");
    auto& src = o->AddComponent<AudioSource>();
    auto& p = o->AddComponent<SettingsSoundPlayer>();
    p.Anim_1 = AudioClip::Create("klik", 100, 1, 44100);
    o->SendMessage("SoundClick");
    ASSERT_EQ(src.playLog().size(), 1u);
    // The level is checked on the source as logged at play time, so it must already be 0.7 when
    // the clip starts.
    EXPECT_FLOAT_EQ(src.playLog()[0].sourceVolume, 0.7f);
}

} // namespace
