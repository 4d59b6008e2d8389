// Buying food on the supermarket's shelves: currencies, the video foods, the tutorial's one
// purchase, locks and empty slots, and the purchase saved whole.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>

#include "base/PrefKeys.h"
#include "core/CoinManager.h"
#include "core/DiamantDisplay.h"
#include "engine/prefs/PlayerPrefs.h"
#include "host/ads/adsKovo.h"
#include "kitchen/Buying.h"
#include "kitchen/EatFood.h"
#include "kitchen/InventoryManager.h"
#include "kitchen/ShopFixture.h"
#include "support/VideoRewardFixture.h"

namespace kitchentest {
namespace {

using engine::PlayerPrefs;
using Played = std::vector<std::string>;

// Buys food through the shelf slots of an opened supermarket and checks what each purchase does to
// the balances, the inventory, the cart, the saved keys and the sounds. Amounts go into the
// preferences first, then the house opens on them, a category fills the shelves and a slot's Buy
// is called. The static flags for the tutorial and the video outlive a house, so the fixtures
// reset them. Video foods use a second fixture, where the purchase ends only when the host reports
// the video.
constexpr const char* kCake = "food-desserts-1-Cake";        // diamonds, 8, shelf (3,1)
constexpr const char* kCookies = "food-desserts-2-Cookies";  // coins, 10, shelf (3,2)
constexpr const char* kPancakes = "food-desserts-6-Pancakes";  // video or diamonds, 1, shelf (2,2)

class Buying : public Supermarket {
protected:
    void SetUp() override {
        Supermarket::SetUp();
        // With this key present the house is past the tutorial; the tutorial test deletes it again
        // to get the one-purchase rule.
        PlayerPrefs::SetInt(PrefKeys::kFirstLaunch, 1);
    }
    void TearDown() override {
        // Both flags are static, so a value left behind would change what the next test may buy.
        EatFood::TutorijalKupio = false;
        adsKovo::IMA_rewardVideo = false;
        Supermarket::TearDown();
    }
    // Leaves a shelf ready for one purchase with known balances. The amounts must be written
    // before the house opens, and the inventory and its key are cleared after it, so that nothing
    // from an earlier case counts as bought. The closing Sounds call drops what was played so far,
    // and later checks see only the purchase.
    void Open(int coins, int diamonds, int category = 3) {
        PlayerPrefs::SetInt(PrefKeys::kCoins, coins);
        PlayerPrefs::SetInt(PrefKeys::kDiamant, diamonds);
        OpenHouse();  // the house before saves its plates as it goes
        Managers::Inventory->items().Clear();
        PlayerPrefs::DeleteKey(PrefKeys::kItems);
        ShowCategory(category);
        Sounds();
    }
    int Held(const char* id) { return Managers::Inventory->items().Count(id); }
    int Coins() { return Managers::Coin->value; }
    int Diamonds() { return Managers::Diamant->value; }
};

TEST_F(Buying, EachFoodCostsItsCurrencyAndAShortBalanceBuysNothing) {
    struct Case {
        int coins, diamonds, s, k;
        const char* food;
        bool bought;
        int coinsAfter, diamondsAfter;
    };
    // Each price is tried at the exact balance and one below. Cookies cost 10 coins, so 10 leaves
    // 0, while 9 is refused and the 50 diamonds beside it are not used instead.
    const Case cases[] = {
        {10, 0, 3, 2, kCookies, true, 0, 0},   {9, 50, 3, 2, kCookies, false, 9, 50},
        {0, 8, 3, 1, kCake, true, 0, 0},       {100, 7, 3, 1, kCake, false, 100, 7},
        {100, 1, 2, 2, kPancakes, true, 100, 0},  // no video ready: sold for diamonds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.food + std::string(" ") + std::to_string(c.coins) + "/" + std::to_string(c.diamonds));
        Open(c.coins, c.diamonds);
        Buy(c.s, c.k).Buy();
        EXPECT_EQ(Held(c.food), c.bought ? 1 : 0);
        EXPECT_EQ(Coins(), c.coinsAfter);
        EXPECT_EQ(Diamonds(), c.diamondsAfter);
        // The saved balance must match the one in memory right after the purchase, without waiting
        // for the house to close.
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kCoins), c.coinsAfter);
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kDiamant), c.diamondsAfter);
        // The inventory is saved as id, star, count, star. After a refusal the key is still
        // absent, because Open deleted it, and reads as empty text.
        EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::kItems), c.bought ? std::string(c.food) + "*1*" : "");
        EXPECT_EQ(Sounds(), (Played{c.bought ? "Click1" : "Error"}));
        EXPECT_EQ(Shelf().foodInCart.size(), c.bought ? 1u : 0u);
    }
}

TEST_F(Buying, TheCartCopyStandsInTheMarketUntilTheSackViewOpens) {
    Open(100, 0);
    Buy(3, 2).Buy();
    ASSERT_EQ(Shelf().foodInCart.size(), 1u);
    engine::GameObject* copy = Shelf().foodInCart[0];
    EXPECT_EQ(copy->parent(), Shelf().ObicanMarket);
    EXPECT_TRUE(copy->activeSelf());
    // The copy stands 0.1 further along z than its slot, so the two do not share one position.
    EXPECT_NEAR(copy->transform().position().z, Slot(3, 2)->transform().position().z + 0.1f, 1e-5);
    EXPECT_EQ(copy->GetComponent<engine::MeshRenderer>()->sharedMaterial()->shader, "Standard");
    // Category 0 is the sack view; opening it empties the cart list.
    ShowCategory(0);
    EXPECT_TRUE(Shelf().foodInCart.empty());
}

TEST_F(Buying, ALockedCategoryOrAnEmptySlotSellsNothing) {
    // With a video ready, a sale that slipped past the lock or the empty slot would show up as a
    // requested video.
    adsKovo::IMA_rewardVideo = true;
    Open(1000, 1000, 4);  // fast food, locked below level 12
    Buy(2, 1).Buy();
    Buy(1, 1).Buy();  // its lone sandwich (a video food) moved to the middle
    EXPECT_EQ(Managers::Inventory->items().size(), 0u);
    EXPECT_EQ(BuyFood::GledajVideo, "");
    EXPECT_EQ(Sounds(), Played{});
    // Level 12 opens the category, so from here only the empty slot can be what stops the
    // purchase.
    PlayerPrefs::SetInt(PrefKeys::kLevel, 12);
    Open(1000, 1000, 4);
    Buy(1, 1).Buy();
    EXPECT_EQ(BuyFood::GledajVideo, "") << "a slot showing no food asks no video";
    EXPECT_EQ(Sounds(), Played{});
    Buy(1, 2).food->Price = -5;
    // Without a video the sandwich would be sold for diamonds, the path where the price counts.
    // Charging -5 would raise 1000 to 1005, so the balance must stay at 1000.
    adsKovo::IMA_rewardVideo = false;
    Buy(1, 2).Buy();
    EXPECT_TRUE(engine::Log::Contains("food price below 0: food-fast-food-7-Sandwich -5"));
    EXPECT_EQ(Diamonds(), 1000);
    EXPECT_EQ(Managers::Inventory->items().size(), 0u);
}

TEST_F(Buying, TheTutorialSellsOneFoodForCoins) {
    PlayerPrefs::DeleteKey(PrefKeys::kFirstLaunch);
    Open(100, 0);
    // The cake's price of 8 is taken in coins here: 100 - 8 = 92. The player holds no diamonds, so
    // the usual currency could not have paid.
    Buy(3, 1).Buy();  // a diamond food outside the tutorial
    EXPECT_EQ(Coins(), 92);
    EXPECT_EQ(Held(kCake), 1);
    EXPECT_TRUE(EatFood::TutorijalKupio);
    // Refused although 92 coins would cover the 10; the tutorial's single purchase is already
    // made.
    Buy(3, 2).Buy();
    EXPECT_EQ(Coins(), 92);
    EXPECT_EQ(Sounds(), (Played{"Click1", "Error"}));
}

// The label and the charge both follow the catalogue's price.
TEST_F(Buying, TheLabelShowsWhatIsCharged) {
    nlohmann::json catalogue = ShippedCatalogue();
    for (auto& food : catalogue["food"]["desserts"]) {
        if (food["id"] == kCookies) food["price"] = 3;
        if (food["id"] == kCake) food["price"] = 10;
    }
    // The changed catalogue has to be in place before the house opens on it.
    UseCatalogue(catalogue.dump());
    // The amounts are chosen so that the old prices would turn both results round: 5 coins pay for
    // cookies at 3 but not at 10, and 9 diamonds would pay for a cake at 8 but not at 10.
    Open(5, 9);
    EXPECT_EQ(Price(3, 2), "3");
    EXPECT_EQ(Price(3, 1), "10");
    Buy(3, 2).Buy();
    EXPECT_EQ(Coins(), 2);
    Buy(3, 1).Buy();  // 9 diamonds for a cake of 10
    EXPECT_EQ(Diamonds(), 9);
    EXPECT_EQ(Held(kCake), 0);
    EXPECT_EQ(Sounds(), (Played{"Click1", "Error"}));
}

TEST_F(Buying, PotionPacksAddTheCataloguePotionsAndSave) {
    Open(0, 0);
    ::Buying packs;
    // The packs add potions with both balances at 0, so this call itself charges nothing.
    packs.Energy();
    packs.MaxPotions();
    EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::kItems), "food-potions-1-Energy-Potion*10*food-potions-3-Max-Potion*5*");
    // Adds to what is held instead of replacing it: the 5 Max potions from before become 10.
    packs.Buyui();
    EXPECT_EQ(Held("food-potions-3-Max-Potion"), 10);
    EXPECT_EQ(Held("food-potions-4-Sleep-Potion"), 1);
    EXPECT_EQ(Held("food-potions-2-Hungry-Potion"), 10);
}

// The balance and the inventory go to the file together: a purchase whose write cannot land
// before the game is killed leaves both as they were.
TEST_F(Buying, APurchaseCutOffLeavesBothKeysAsTheyWere) {
    char path[] = "/tmp/pethouse-prefs-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    // mkstemp is used for a unique name only; the file is removed so that the store creates its
    // own.
    std::remove(path);
    ASSERT_TRUE(PlayerPrefs::Open(path));
    // The store now open is a new one without the key written in SetUp, so it is set again to stay
    // out of the tutorial.
    PlayerPrefs::SetInt(PrefKeys::kFirstLaunch, 1);
    Open(100, 0);
    Buy(3, 2).Buy();  // one in, so "_items" is there before
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path, &other), SQLITE_OK);
    // An immediate transaction takes SQLite's write lock at once, so the next purchase cannot be
    // written while this connection holds it.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    Buy(3, 2).Buy();
    EXPECT_EQ(Coins(), 80) << "the game goes on with the new values";
    // The store must close before the rollback. Releasing the lock first could let the waiting
    // write land, and the test would no longer show a purchase cut off.
    PlayerPrefs::Close();  // killed with the write still waiting
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    ASSERT_TRUE(PlayerPrefs::Open(path));
    // Memory had reached 80 after two purchases, but the file holds only the first: 100 - 10 = 90
    // coins and one cookie. A mix such as 80 coins with one cookie would mean the keys were
    // written apart.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kCoins), 90);
    EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::kItems), std::string(kCookies) + "*1*");
    PlayerPrefs::Close();
    // SQLite may keep -wal and -shm files beside the database, so all three names are removed.
    for (const char* suffix : {"", "-wal", "-shm"}) std::remove((std::string(path) + suffix).c_str());
}

class VideoFoods : public testkit::VideoRewardTest {
protected:
    void TearDown() override {
        adsKovo::IMA_rewardVideo = false;
        BuyFood::GledajVideo.clear();
        VideoRewardTest::TearDown();
    }
};

TEST_F(VideoFoods, AVideoFoodIsPaidByTheVideoAndNeverForDiamondsWhileItsBadgeShows) {
    PlayerPrefs::SetInt(PrefKeys::kFirstLaunch, 1);
    OpenHouse();
    Frame();
    FoodShelfManager& shelf = *Managers::FoodShelf;
    adsKovo::IMA_rewardVideo = true;
    // Starts the shelf counters over before the desserts are put out again, this time with a video
    // ready, so that the pancakes get their video badge.
    shelf._shelf1Cnt = shelf._shelf2Cnt = shelf._shelf3Cnt = 0;
    shelf.AddFood(3);
    const int diamonds = Managers::Diamant->value;
    BuyFood& pancakes = *shelf.Slot(2, 2)->GetComponent<BuyFood>();
    // With a video ready, Buy only notes the food's id and asks the host for the video; the food
    // arrives at the report.
    pancakes.Buy();
    EXPECT_EQ(BuyFood::GledajVideo, kPancakes);
    EXPECT_EQ(host->TakeCalls().back(), (engine::StandInHost::RecordedCall{"ShowRewardVide0", {"Hrana"}}));
    Report("Hrana");
    EXPECT_EQ(Managers::Inventory->items().Count(kPancakes), 1);
    EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::kItems), std::string(kPancakes) + "*1*");
    EXPECT_EQ(Managers::Diamant->value, diamonds);
    EXPECT_TRUE(shelf.foodInCart.empty());
    // The badge still offers the video, but none is ready now: nothing is sold.
    ASSERT_FALSE(adsKovo::IMA_rewardVideo);
    // The badge dates from the filling of the shelf. Pancakes put out with no video ready are sold
    // for a diamond, but these must not fall back to that price.
    pancakes.Buy();
    EXPECT_EQ(Managers::Diamant->value, diamonds);
    EXPECT_EQ(Managers::Inventory->items().Count(kPancakes), 1);
}

} // namespace
} // namespace kitchentest
