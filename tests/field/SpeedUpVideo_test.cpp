// A field plot's speed-up video, paid by the field timers when the advert manager reports
// the video "HranaUbrzaj" watched.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "field/GasiPanelTime.h"
#include "field/TimerDzak.h"
#include "support/VideoRewardFixture.h"

namespace {

class SpeedUpVideo : public testkit::VideoRewardTest {
protected:
    void TearDown() override {
        // The plot number is static, so it is reset to keep it from reaching the next test.
        GasiPanelTime::VremeReklama = 0;
        VideoRewardTest::TearDown();
    }
};

TEST_F(SpeedUpVideo, ThePlotRipensAndThePanelsClose) {
    TimerDzak& timer = *Managers::DzakTimer;
    timer.NjivaFood = {50, 60, 70};
    engine::GameObject* panel = engine::GameObject::Create("Panel0");
    // The plot sped up is 1, yet the open panel sits at index 0 and index 1 is null. The test
    // therefore needs every panel to be closed, not just the plot's own, and null entries to be
    // skipped.
    timer.PaneliNjiva = {panel, nullptr};
    GasiPanelTime::VremeReklama = 1;
    const int flushes = engine::PlayerPrefs::flushCount();
    WatchVideo("HranaUbrzaj");
    EXPECT_EQ(timer.NjivaFood, (std::vector<int>{50, 0, 70}));
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_GT(engine::PlayerPrefs::flushCount(), flushes);

    // With three timers the valid plots are 0 to 2, so 3 is just past the end and -1 just before
    // the start. Both are logged, and the timers and the panel stay as they are.
    for (int plot : {3, -1}) {
        panel->SetActive(true);
        GasiPanelTime::VremeReklama = plot;
        WatchVideo("HranaUbrzaj");
        EXPECT_TRUE(engine::Log::Contains("video speed-up for no plot: " + std::to_string(plot)));
        EXPECT_TRUE(panel->activeSelf());
    }
    EXPECT_EQ(timer.NjivaFood, (std::vector<int>{50, 0, 70}));
}

} // namespace
