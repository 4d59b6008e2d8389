// The catalogue that ships in data/Items.json.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/DatabaseManager.h"
#include "base/ItemId.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolders.h"
#include "support/EngineFixture.h"

namespace {

// Foods the game names in its code: the supermarket's currency rule, feeding's potions and
// like-or-dislike groups, and the mixer's dishes.
const char* const kNamedFoods[] = {
    "food-potions-1-Energy-Potion", "food-potions-2-Hungry-Potion", "food-potions-3-Max-Potion",
    "food-potions-4-Sleep-Potion",
    "food-desserts-1-Cake", "food-desserts-2-Cookies", "food-desserts-3-Cup-Cake", "food-desserts-4-Honey",
    "food-desserts-5-Ice-Cream", "food-desserts-6-Pancakes", "food-desserts-7-Strawberry-Ice-Cream",
    "food-vegetables-3-Carrots", "food-vegetables-4-Corn", "food-vegetables-5-Onion", "food-vegetables-6-Pappers",
    "food-vegetables-7-Pumpkin", "food-vegetables-8-Tomato",
    "food-meals-4-Salami", "food-meals-6-Spare-Ribs", "food-meals-8-Sushi",
    "food-drinks-2-Ice-Tea",
    "food-fast-food-4-Hamburger", "food-fast-food-6-Pizza", "food-fast-food-7-Sandwich",
    "food-mixerfood-1-Blue-BlackberryCake", "food-mixerfood-2-Cake", "food-mixerfood-3-Gyro",
    "food-mixerfood-4-HotChocolate", "food-mixerfood-5-IceCubesCake", "food-mixerfood-6-Pancakes",
    "food-mixerfood-7-Ice-Cream", "food-mixerfood-7-Pie", "food-mixerfood-8-Smoothie", "food-mixerfood-8-Spaghetti",
};

// The sacks the sack shelf sells. A harvest puts the same identifier into the food store.
const char* const kNamedSacks[] = {
    "food-fruits-7-Watermelon", "food-fruits-1-Ananas", "food-fruits-3-Bananas", "food-fruits-2-Apple",
    "food-fruits-4-Orange", "food-fruits-5-Pear", "food-fruits-6-Strawberry", "food-fruits-6-Strawberry1",
    "food-fruits-6-Strawberry2",
    "dzak-vegetables-7-Grasak", "dzak-vegetables-1-Sargarepa", "dzak-vegetables-2-Krastavac",
    "dzak-vegetables-3-Paradajz", "dzak-vegetables-4-Brokoli", "dzak-vegetables-5-Celer",
    "dzak-vegetables-6-Patlidzan", "dzak-vegetables-7-Luk", "dzak-vegetables-7-Paprika",
};

// Starts a manager on the real catalogue before each test, with no test folder set. The tests then
// hold the data to what the game's code expects of it, so a failure here usually calls for a
// change in the data or in the tables above.
class ShippedCatalogue : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::DataFolders::SetReadOnly({});
        // The component belongs to its game object; the fixture only keeps a pointer, which is set
        // anew for each test.
        db = &engine::GameObject::Create("GameManagers")->AddComponent<DatabaseManager>();
        db->Startup();
    }
    // Compares whole identifiers, so "food-fruits-6-Strawberry" is not satisfied by
    // "food-fruits-6-Strawberry1".
    template <class List>
    static bool Holds(const List& list, const std::string& id) {
        return std::any_of(list.begin(), list.end(), [&](const auto& r) { return r->ID == id; });
    }
    DatabaseManager* db = nullptr;
};

// An empty log says more than the status does: a malformed identifier is logged but does not stop
// Startup, so only this check would show it.
TEST_F(ShippedCatalogue, LoadsWithoutComplaint) {
    EXPECT_EQ(db->status(), ManagerStatus::Started);
    EXPECT_EQ(engine::Log::Lines(), std::vector<std::string>{});
}

// The category is cut from the identifier and used as the list name, so "food-fast-food-6-Pizza"
// must be found under "fast-food". A food filed under the wrong category would pass the first
// check and fail the second.
TEST_F(ShippedCatalogue, EveryNamedFoodStandsInTheListOfItsCategory) {
    for (const char* id : kNamedFoods) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(Holds(db->allFoodList, id));
        EXPECT_TRUE(Holds(db->GetFoodList(ItemId::Category(id)), id));
    }
}

// The same identifier is looked up among the sacks and among the foods.
// "dzak-vegetables-1-Sargarepa" must therefore also stand in the vegetables food list, although
// its first word is not "food".
TEST_F(ShippedCatalogue, EveryNamedSackIsSoldAndItsHarvestCanBeEaten) {
    for (const char* id : kNamedSacks) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(Holds(db->GetDzakList(ItemId::Category(id)), id));
        EXPECT_TRUE(Holds(db->GetFoodList(ItemId::Category(id)), id));
    }
    // Each of the 18 names in the table was found above, so an equal count leaves no room for an
    // unnamed or doubled sack. Adding a sack to the catalogue means adding it to the table as
    // well.
    EXPECT_EQ(db->allDzakList.size(), std::size(kNamedSacks));
}

TEST_F(ShippedCatalogue, IdentifiersAreWellFormedUniqueAndMatchTheirList) {
    // Each category name is paired with the list it should fill, so a record placed in the wrong
    // array shows up as a mismatch between its identifier and its list.
    const std::pair<const char*, const FoodList*> foods[] = {
        {DatabaseManager::kDesserts, &db->dessertsList}, {DatabaseManager::kDrinks, &db->drinksList},
        {DatabaseManager::kFastFood, &db->fastFoodList}, {DatabaseManager::kFruits, &db->fruitsList},
        {DatabaseManager::kMeals, &db->mealsList},       {DatabaseManager::kPotions, &db->potionsList},
        {DatabaseManager::kVegetables, &db->vegetablesList}, {DatabaseManager::kMixerFood, &db->MixerList}};
    // Shared by all food categories, so a repeat is caught across lists too. The whole identifier
    // has to be unique, not its number: food-mixerfood-7-Ice-Cream and food-mixerfood-7-Pie may
    // both exist.
    std::set<std::string> seen;
    for (const auto& [category, list] : foods) {
        for (const auto& f : *list) {
            SCOPED_TRACE(f->ID);
            EXPECT_TRUE(ItemId::IsWellFormed(f->ID));
            EXPECT_EQ(ItemId::Category(f->ID), category);
            // insert() reports false in second when the identifier is already in the set.
            EXPECT_TRUE(seen.insert(f->ID).second) << "twice among the foods";
            EXPECT_GE(f->Shelf, 1);
            EXPECT_LE(f->Shelf, 3);
            EXPECT_GE(f->Restors, 0);
        }
    }
    // The wardrobe: the kind word tells the level-up panel which picture a tile gets.
    const std::pair<const char*, const ItemList*> wardrobe[] = {
        {"hat", &db->hatsList},    {"glasses", &db->glassesList}, {"fur", &db->furList},
        {"eyes", &db->eyesList},   {"odela", &db->clothesList},   {"maska", &db->MaskaList}};
    // Foods and wardrobe are checked for repeats separately, so the set starts empty again.
    seen.clear();
    for (const auto& [kind, list] : wardrobe) {
        for (const auto& item : *list) {
            SCOPED_TRACE(item->ID);
            EXPECT_TRUE(ItemId::IsWellFormed(item->ID));
            // The kind word is not the category's name: items of "hats" carry "hat", and those of
            // "clothes" carry "odela".
            EXPECT_EQ(ItemId::Kind(item->ID), kind);
            EXPECT_TRUE(seen.insert(item->ID).second) << "twice in the wardrobe";
        }
    }
}

// The supermarket shows nine slots, three to a shelf.
TEST_F(ShippedCatalogue, NoShelfHoldsMoreThanThreeFoods) {
    // Fruits, vegetables and mixer foods are left out of this limit.
    for (const FoodList* list : {&db->dessertsList, &db->drinksList, &db->fastFoodList, &db->mealsList, &db->potionsList}) {
        std::map<int, int> perShelf;
        // A shelf's count starts at zero the first time the shelf is met. Three foods on shelf 1
        // pass, a fourth fails.
        for (const auto& f : *list) ++perShelf[f->Shelf];
        // Reading the first element is fine here, because perShelf has entries only when the list
        // has at least one food.
        for (const auto& [shelf, count] : perShelf) EXPECT_LE(count, 3) << "shelf " << shelf << " of " << (*list)[0]->ID;
    }
}

// The wardrobe's prices and video offers name these indices.
TEST_F(ShippedCatalogue, WardrobeListsReachTheIndicesTheWardrobeUses) {
    // These are lower bounds: 22 hats mean that index 21 exists. Lists may grow, but removing or
    // reordering records would shift what an index refers to.
    EXPECT_GE(db->hatsList.size(), 22u);
    EXPECT_GE(db->clothesList.size(), 18u);
    EXPECT_GE(db->glassesList.size(), 7u);
    EXPECT_GE(db->furList.size(), 5u);
    EXPECT_GE(db->MaskaList.size(), 2u);
    EXPECT_GE(db->eyesList.size(), 2u);
}

TEST_F(ShippedCatalogue, LevelTableRunsInOrderAndEveryStepUnlocksSomething) {
    const std::vector<Level> levels = db->GetLevelList();
    // Stops the test on a short table, since the checks below would say little about it.
    ASSERT_GE(levels.size(), 30u);
    for (std::size_t k = 0; k < levels.size(); ++k) {
        SCOPED_TRACE("position " + std::to_string(k));
        // Position k is the step to level k + 1, and shows what unlocks there.
        EXPECT_EQ(levels[k].Id, static_cast<int>(k) + 1);
        if (k == 0) continue;  // levels start at 1: no step leads to it
        EXPECT_GT(levels[k].Xp, 0);
        EXPECT_GT(levels[k].Coins, 0);
        // Xp is compared from level 3 on, because level 1 has no step of its own to measure level
        // 2 against. Equal values are allowed; only a drop fails.
        if (k > 1) {
            EXPECT_GE(levels[k].Xp, levels[k - 1].Xp);
        }
        EXPECT_FALSE(levels[k].Items.empty());
        for (const Item& item : levels[k].Items) {
            // "maska" is not among the accepted kinds, so a mask may unlock at level 1, which the
            // loop skips, but at no later level.
            const std::string kind = ItemId::Kind(item.ID);
            EXPECT_TRUE(kind == "hat" || kind == "odela" || kind == "glasses" || kind == "eyes" || kind == "fur")
                << item.ID << " would have no picture on the level-up panel";
        }
    }
    // Nothing unlocks above the highest level, where it could never be shown.
    for (const auto& item : db->allItemsList) EXPECT_LE(item->LevelUnlock, static_cast<int>(levels.size())) << item->ID;
}

// A missing text would only give an empty list and a log line at run time, so its presence is
// checked here.
TEST_F(ShippedCatalogue, NotificationTextsArePresent) {
    EXPECT_FALSE(db->GetStringValue(DatabaseManager::kNotification, "hungry").empty());
}

} // namespace
