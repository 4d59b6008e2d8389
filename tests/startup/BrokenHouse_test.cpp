// The advert manager over a house whose start-up stopped at a broken catalogue.
#include <gtest/gtest.h>

#include "base/PrefKeys.h"
#include "core/CoinManager.h"
#include "core/Managers.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/HostActivity.h"
#include "engine/platform/HostAnswers.h"
#include "engine/platform/StandInHost.h"
#include "engine/prefs/PlayerPrefs.h"
#include "host/ads/adsKovo.h"
#include "kitchen/BuyFood.h"
#include "rooms/RoomManager.h"
#include "support/HouseFixture.h"

using engine::Log;
using engine::PlayerPrefs;

namespace {

class BrokenHouse : public testkit::HouseTest {
protected:
    void SetUp() override {
        HouseTest::SetUp();
        host_ = std::make_shared<engine::StandInHost>(engine::StandInHost::Mode::Manual);
        engine::HostActivity::SetCurrent(host_);
        engine::Application::SetIsDevice(true);
        BuyFood::GledajVideo = "food-desserts-1-Cake";
    }
    void TearDown() override {
        HouseTest::TearDown();
        engine::HostActivity::SetCurrent(nullptr);
        BuyFood::GledajVideo.clear();
    }
    std::shared_ptr<engine::StandInHost> host_;
};

// With 500 coins saved and a catalogue that stops the start-up, no watched video may write
// the coin manager's empty balance, or anything else, through a manager that never read
// the saved state.
TEST_F(BrokenHouse, NoVideoRewardWritesThroughAManagerThatDidNotStart) {
    UseCatalogue("{ \"food\": [ this is not json");
    PlayerPrefs::SetInt(PrefKeys::kCoins, 500);
    OpenScene(0);  // the boot scene makes the persistent "Ads"
    OpenHouse();
    ASSERT_EQ(Managers::Coin->status(), ManagerStatus::Shutdown);
    for (const char* position : {"MainScena", "LevelVideo", "Hrana", "HranaUbrzaj", "zaSpavanje", "MaskeOdgledao"}) {
        adsKovo::ShowRewardVide0(position);
        engine::HostAnswers::Post("Ads", "IzAS_OdgledaoVideo", position);
        Frame();
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kCoins), 500) << position;
        EXPECT_TRUE(Log::Contains(std::string("video reward without its manager: ") + position)) << position;
    }
    EXPECT_FALSE(Managers::Room->OdgledaoVideoPanel && Managers::Room->OdgledaoVideoPanel->activeSelf());
}

} // namespace
