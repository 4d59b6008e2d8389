/*
 * Checks how the house brings up its managers: their order, their renewal with each new house, a
 * start-up that breaks off, and the messages their object answers. OpenHouse builds the scene
 * without running a frame, so a test can look at the static slots first and then step frames to
 * see the rest of the start-up. Saved preferences and a replaced catalogue have to be in place
 * before that call, because the managers read them while they start.
 */
#include <gtest/gtest.h>

#include "base/DatabaseManager.h"
#include "base/PrefKeys.h"
#include "core/CoinManager.h"
#include "core/DiamantDisplay.h"
#include "core/Managers.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "field/ClickOnNjiva.h"
#include "support/HouseFixture.h"

using engine::GameObject;
using engine::PlayerPrefs;

namespace {

using Startup = testkit::HouseTest;

// Compared as a whole, so a missing, extra or swapped name fails. Database stands fourth, which is
// why a broken catalogue leaves just the first three names.
const std::vector<std::string> kStartOrder = {
    "CameraRooms", "Prefs",     "Player",    "Database",      "MixerManagerScript", "MixerFoodScript",
    "Coin",        "Diamant",   "Level",     "AudioUi",       "Inventory",          "InventoryDzak",
    "Room",        "FoodShelf", "Arrangement", "Wardrobe",    "DzakTimer"};

TEST_F(Startup, SeventeenManagersStartInOrderBeforeTheFirstFrame) {
    OpenHouse();
    EXPECT_EQ(engine::Time::frameCount(), 0);
    EXPECT_EQ(Managers::startedSlots(), kStartOrder);
    auto* registry = GameObject::Find("GameManagers")->GetComponent<Managers>();
    ASSERT_NE(registry, nullptr);
    // The slots are already filled, but the start-up routine still needs frames to finish; after
    // two it is done, with one counting pass.
    EXPECT_FALSE(registry->startupFinished());
    Frames(2);
    EXPECT_TRUE(registry->startupFinished());
    EXPECT_EQ(registry->countingPasses(), 1);
}

// The slots are static and outlive the scene object, so they must be null between two houses. The
// list of started names must begin afresh too: the second house again gives 17 names, not 34.
TEST_F(Startup, EachCreationOfTheHouseFillsTheSlotsAgain) {
    OpenHouse();
    CoinManager* first = Managers::Coin;
    ASSERT_NE(first, nullptr);
    OpenScene(7);  // the return scene: the house is gone, and so are its managers
    EXPECT_EQ(Managers::Coin, nullptr);
    EXPECT_EQ(Managers::Database, nullptr);
    OpenHouse();
    ASSERT_NE(Managers::Coin, nullptr);
    EXPECT_EQ(Managers::Coin->status(), ManagerStatus::Started);
    EXPECT_EQ(Managers::startedSlots(), kStartOrder);
}

TEST_F(Startup, ABrokenCatalogueStopsTheStartUpAfterThePetManager) {
    UseCatalogue("{ \"food\": [ this is not json");
    PlayerPrefs::SetInt(PrefKeys::kCoins, 555);
    OpenHouse();
    EXPECT_EQ(Managers::startedSlots(), (std::vector<std::string>{"CameraRooms", "Prefs", "Player"}));
    EXPECT_EQ(Managers::Database->status(), ManagerStatus::Shutdown);
    EXPECT_EQ(Managers::Coin->status(), ManagerStatus::Shutdown);
    EXPECT_TRUE(engine::Log::Contains("Item catalogue not loaded: Items.json"));
    EXPECT_TRUE(engine::Log::Contains("routine StartupManagers on GameManagers ended with an error"));
    Frames(3);
    EXPECT_EQ(GameObject::Find("GameManagers")->GetComponent<Managers>()->countingPasses(), 0);
    // A manager that never started keeps its hands off the saved balance.
    Managers::Coin->AddCoins(10);
    // The balance stays 555: neither 565 nor a bare 10 may be written by a manager that never read
    // it.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kCoins), 555);
}

TEST_F(Startup, ByNameMessagesToTheManagersObject) {
    // The text is a run of name*count* pairs. Position 0 is the carrot with 2 units, so
    // DestroyHrana must leave 1 and not touch the apple.
    PlayerPrefs::SetString(PrefKeys::kItems1, "dzak-vegetables-1-Carrot*2*dzak-fruits-1-Apple*1*");
    OpenHouse();
    GameObject* gm = GameObject::Find("GameManagers");
    // SendMessage returns the number of receivers, so a name nobody has gives 0 and not an error.
    EXPECT_EQ(gm->SendMessage("NoOneHasThis"), 0);
    ClickOnNjiva::KojInventar = 0;  // a unit of the sack at position 0 is planted
    EXPECT_EQ(gm->SendMessage("DestroyHrana"), 1);
    EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::kItems1), "dzak-vegetables-1-Carrot*1*dzak-fruits-1-Apple*1*");

    // The operations the managers offer other classes are there by name too; the two
    // inventories share some names, and a message reaches both.
    struct Offered {
        const char* name;
        int receivers;
    };
    for (const Offered& o : {Offered{"SavePrefs", 1}, Offered{"BuyWatchVideo", 1}, Offered{"SakrijPanele", 1},
                             Offered{"ClickFunc", 1}, Offered{"CamToKitchen", 1}, Offered{"AddCoins", 2},
                             Offered{"DeleteItems", 2}})
        EXPECT_EQ(gm->SendMessage(o.name), o.receivers) << o.name;
    // The loop above has already sent SavePrefs once, so the count is taken afresh and only the
    // increase is checked.
    const int flushes = PlayerPrefs::flushCount();
    gm->SendMessage("SavePrefs");
    EXPECT_EQ(PlayerPrefs::flushCount(), flushes + 1);
}

} // namespace
