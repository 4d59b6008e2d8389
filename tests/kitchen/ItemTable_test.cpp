#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "base/PrefKeys.h"
#include "core/Managers.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "field/InventoryManagerDzak.h"
#include "kitchen/InventoryManager.h"
#include "kitchen/ItemTable.h"
#include "support/HouseFixture.h"

namespace {

using Lines = std::vector<std::string>;

TEST(InventoryString, ReadingAndWritingFollowTheSaveFormat) {
    struct Case {
        const char* stored;
        const char* readBack;
    };
    for (const Case& c : {Case{"a-x-1*2*b-y-2*1*", "a-x-1*2*b-y-2*1*"}, Case{"a-x-1*0*", "a-x-1*1*"},
                          Case{"a-x-1*2*dangling", "a-x-1*2*"}, Case{"a-x-1*two*", "a-x-1*1*"}}) {
        ItemTable t;
        t.Read(c.stored);
        EXPECT_EQ(t.Write(), c.readBack) << c.stored;
    }
    ItemTable t;
    t.Read("a-x-1*1*");
    t.Read("");  // an empty text leaves the table as it is
    EXPECT_EQ(t.Write(), "a-x-1*1*");
}

TEST(InventoryString, ANewItemTakesTheLastFreedPlace) {
    ItemTable t;
    for (const char* id : {"a-x-1", "b-x-2", "c-x-3"}) t.Add(id);
    t.Erase("a-x-1");
    t.Erase("c-x-3");
    t.Add("d-x-4");
    t.Add("e-x-5");
    EXPECT_EQ(t.Keys(), (std::vector<std::string>{"e-x-5", "b-x-2", "d-x-4"}));
    EXPECT_TRUE(t.Remove("b-x-2"));
    EXPECT_TRUE(t.Remove("b-x-2"));  // not below 0, the entry stays
    EXPECT_EQ(t.Count("b-x-2"), 0);
    EXPECT_FALSE(t.Remove("z-x-9"));
    t.EraseEmpty();
    EXPECT_EQ(t.Keys(), (std::vector<std::string>{"e-x-5", "d-x-4"}));
}

// Saved strings that were cut, tampered with or written by something else: what cannot be
// meant is logged and not kept, and the rest reads as usual.
TEST(InventoryString, MutatedStringsKeepWhatTheyCanAndLogTheRest) {
    struct Case {
        std::string stored;
        std::string readBack;
        Lines log;
    };
    const Case cases[] = {
        {"*", "", {"inventory entry skipped: _items: *"}},
        {"**", "", {"inventory entry skipped: _items: *"}},
        {"*5*a-x-1*2*", "a-x-1*2*", {"inventory entry skipped: _items: *5"}},
        {"a-x-1*", "a-x-1*1*", {"inventory count taken as 1: _items: a-x-1*"}},
        {"a-x-1*-1*", "a-x-1*1*", {"inventory count taken as 1: _items: a-x-1*-1"}},
        {"a-x-1*2147483648*", "a-x-1*1*", {"inventory count taken as 1: _items: a-x-1*2147483648"}},
        {"a-x-1*99999999999999999999*", "a-x-1*1*", {"inventory count taken as 1: _items: a-x-1*99999999999999999999"}},
        {"a-x-1*+3*b-x-2* 4*", "a-x-1*1*b-x-2*1*",
         {"inventory count taken as 1: _items: a-x-1*+3", "inventory count taken as 1: _items: b-x-2* 4"}},
        {"a-x-1*2147483647*", "a-x-1*2147483647*", {}},
        {std::string("a\0b-1*3*", 8), std::string("a\0b-1*3*", 8), {}},  // a NUL is a byte like any other
        {"apple*2*a-x-1*1*", "a-x-1*1*", {"inventory entry skipped: _items: apple*2"}},  // no digit: no item
        {"a-x-1*2*b-x-2*1*a-x-1*0*", "a-x-1*3*b-x-2*1*", {"inventory entry repeated: _items: a-x-1"}},
        {"a-x-1*2147483647*a-x-1*5*", "a-x-1*2147483647*", {"inventory entry repeated: _items: a-x-1"}},
        {"a-x-1", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        engine::Log::Clear();
        ItemTable t;
        t.Read(c.stored, "_items");
        EXPECT_EQ(t.Write(), c.readBack);
        EXPECT_EQ(engine::Log::Lines(), c.log);
    }
    // The largest count stays the largest.
    ItemTable t;
    t.Set("a-x-1", INT_MAX);
    t.Add("a-x-1");
    EXPECT_EQ(t.Count("a-x-1"), INT_MAX);
    engine::Log::Clear();
}

using Inventories = testkit::HouseTest;

// The food and the seed-sack inventories read by the one rule, and neither keeps or writes
// back what it refused.
TEST_F(Inventories, BothInventoriesReadByOneRuleAndWriteBackOnlyWhatTheyKept) {
    const std::string stored = "*3*dzak-fruits-1-Apple*-4*dzak-vegetables-1-Carrot*2*";
    engine::PlayerPrefs::SetString(PrefKeys::kItems, stored);
    engine::PlayerPrefs::SetString(PrefKeys::kItems1, stored);
    OpenHouse();
    for (const char* key : {"_items", "_items1"}) {
        EXPECT_TRUE(engine::Log::Contains(std::string("inventory entry skipped: ") + key + ": *3")) << key;
        EXPECT_TRUE(engine::Log::Contains(std::string("inventory count taken as 1: ") + key + ": dzak-fruits-1-Apple*-4"))
            << key;
    }
    Managers::Inventory->Save();
    Managers::InventoryDzak->Save();
    const char* kept = "dzak-fruits-1-Apple*1*dzak-vegetables-1-Carrot*2*";
    EXPECT_EQ(engine::PlayerPrefs::GetString(PrefKeys::kItems), kept);
    EXPECT_EQ(engine::PlayerPrefs::GetString(PrefKeys::kItems1), kept);
}

// A potion written in another letter case is the catalogue's potion: the loaded entries
// merge into it, and so do the units added later.
TEST_F(Inventories, AFoodInAnotherLetterCaseIsTheCatalogueFood) {
    engine::PlayerPrefs::SetString(PrefKeys::kItems,
                                   "Food-potions-1-Energy-Potion*2*food-potions-1-Energy-Potion*3*food-x-1-Unknown*1*");
    OpenHouse();
    EXPECT_TRUE(engine::Log::Contains("inventory entry repeated: _items: food-potions-1-Energy-Potion"));
    Managers::Inventory->AddItem("FOOD-POTIONS-1-ENERGY-POTION");
    Managers::Inventory->AddItem("Food-x-1-Unknown");  // not in the catalogue: a food of its own
    EXPECT_EQ(Managers::Inventory->SavedString(), "food-potions-1-Energy-Potion*6*food-x-1-Unknown*1*Food-x-1-Unknown*1*");
}

// An inventory that did not start (the start-up stopped before it) never read the saved
// string, and must not write its empty table over it.
TEST_F(Inventories, AnInventoryThatDidNotStartSavesNothing) {
    UseCatalogue("not a catalogue");
    engine::PlayerPrefs::SetString(PrefKeys::kItems, "food-desserts-1-Cake*4*");
    engine::PlayerPrefs::SetString(PrefKeys::kItems1, "dzak-fruits-1-Apple*2*");
    OpenHouse();
    Managers::Inventory->Save();
    Managers::InventoryDzak->Save();
    EXPECT_EQ(engine::PlayerPrefs::GetString(PrefKeys::kItems), "food-desserts-1-Cake*4*");
    EXPECT_EQ(engine::PlayerPrefs::GetString(PrefKeys::kItems1), "dzak-fruits-1-Apple*2*");
    EXPECT_TRUE(engine::Log::Contains("InventoryManager.Save ignored"));
    EXPECT_TRUE(engine::Log::Contains("InventoryManagerDzak.Save ignored"));
}

} // namespace
