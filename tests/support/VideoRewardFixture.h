#pragma once
#include <memory>
#include <string>

#include "base/ObjectNames.h"
#include "base/SceneIndex.h"
#include "engine/audio/AudioMixer.h"
#include "engine/platform/Application.h"
#include "engine/platform/HostActivity.h"
#include "engine/platform/HostAnswers.h"
#include "engine/platform/StandInHost.h"
#include "host/HostProtocol.h"
#include "host/ads/adsKovo.h"
#include "support/HouseFixture.h"

namespace testkit {

// The game's house, entered from the boot scene (which leaves the persistent "Ads"), on a
// phone whose host answers only what the test posts: for the managers that pay the
// rewarded videos.
class VideoRewardTest : public HouseTest {
protected:
    void SetUp() override {
        HouseTest::SetUp();
        host = std::make_shared<engine::StandInHost>(engine::StandInHost::Mode::Manual);
        engine::HostActivity::SetCurrent(host);
        engine::Application::SetIsDevice(true);
        OpenScene(SceneIndex::kBoot);
        OpenHouse();
        Frame();
    }
    void TearDown() override {
        HouseTest::TearDown();
        engine::HostActivity::SetCurrent(nullptr);
    }

    // The host's report that the video at `position` was watched; it arrives next frame.
    void Report(const std::string& position) {
        engine::HostAnswers::Post(ObjectNames::kAds, HostProtocol::kIzAS_OdgledaoVideo, position);
        Frame();
    }
    // A video asked for at `position` and reported watched.
    void WatchVideo(const std::string& position) {
        adsKovo::ShowRewardVide0(position);
        Report(position);
    }
    static float MasterVolume() {
        float v = 0.f;
        engine::AudioMixer::Default()->GetFloat(engine::AudioMixer::kMasterVolume, v);
        return v;
    }

    std::shared_ptr<engine::StandInHost> host;
};

} // namespace testkit
