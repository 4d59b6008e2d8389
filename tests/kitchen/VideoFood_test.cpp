// The supermarket's video food, paid by the food inventory when the advert manager reports
// the video "Hrana" watched.
#include <gtest/gtest.h>

#include "core/Managers.h"
#include "engine/core/Log.h"
#include "kitchen/BuyFood.h"
#include "kitchen/InventoryManager.h"
#include "rooms/RoomManager.h"
#include "support/VideoRewardFixture.h"

namespace {

constexpr const char* kCake = "food-desserts-1-Cake";

class VideoFood : public testkit::VideoRewardTest {
protected:
    void TearDown() override {
        BuyFood::GledajVideo.clear();
        VideoRewardTest::TearDown();
    }
};

TEST_F(VideoFood, ThePendingFoodIsAddedOnce) {
    BuyFood::GledajVideo = kCake;
    WatchVideo("Hrana");
    EXPECT_EQ(Managers::Inventory->items().Count(kCake), 1);
    Report("Hrana");  // the same report again pays nothing
    EXPECT_EQ(Managers::Inventory->items().Count(kCake), 1);
}

TEST_F(VideoFood, AnEmptyOrUnknownFoodPaysNothing) {
    for (const char* food : {"", "food-desserts-99-Nothing"}) {
        BuyFood::GledajVideo = food;
        WatchVideo("Hrana");
        EXPECT_TRUE(engine::Log::Contains(std::string("video food not in the catalogue: ") + food)) << food;
    }
    EXPECT_EQ(Managers::Inventory->items().size(), 0u);
    EXPECT_FALSE(Managers::Room->OdgledaoVideoPanel->activeSelf()) << "a refused food is not another position";
}

} // namespace
