// The level-up panel's video, paid by the level manager when the advert manager reports
// the video "LevelVideo" watched.
#include <gtest/gtest.h>

#include "core/CoinManager.h"
#include "core/LevelManager.h"
#include "core/Managers.h"
#include "rooms/RoomManager.h"
#include "support/VideoRewardFixture.h"

namespace {

using LevelVideo = testkit::VideoRewardTest;

TEST_F(LevelVideo, TheLevelsCoinsArePaidOnceMoreAndThePanelCloses) {
    LevelManager& level = *Managers::Level;
    ASSERT_FALSE(level._levels.empty());
    const int before = Managers::Coin->value;
    level.levelUpCanvas->SetActive(true);
    WatchVideo("LevelVideo");
    EXPECT_EQ(Managers::Coin->value, before + level._levels[static_cast<std::size_t>(level.level() - 1)].Coins);
    EXPECT_FALSE(level.levelUpCanvas->activeSelf());
    EXPECT_FALSE(level.PoceoLevel);
    EXPECT_FALSE(Managers::Room->OdgledaoVideoPanel->activeSelf());
    Report("LevelVideo");  // paid once
    EXPECT_EQ(Managers::Coin->value, before + level._levels[static_cast<std::size_t>(level.level() - 1)].Coins);
}

} // namespace
