// The supermarket's shelves: titles, locks, placing and centring, labels and icons.
#include <gtest/gtest.h>

#include "base/PrefKeys.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/prefs/PlayerPrefs.h"
#include "host/ads/adsKovo.h"
#include "host/l10n/TextManager.h"
#include "kitchen/ShopFixture.h"

namespace kitchentest {

// Gives the sprite's name, or an empty string when the renderer has no sprite. It stands outside
// the unnamed namespace because it is a member of Supermarket, declared in the shared header.
std::string Supermarket::Icon(int s, int k) {
    auto* icon = Picture(s, k)->children()[FoodShelfManager::kIconChild]->GetComponent<engine::SpriteRenderer>();
    return icon->sprite ? icon->sprite->name() : "";
}

namespace {

using engine::PlayerPrefs;

class Shelves : public Supermarket {
protected:
    void SetUp() override {
        Supermarket::SetUp();
        // The presence of this key means the tutorial is over. Tests start from that state, and
        // the lock test deletes the key to get the tutorial back.
        PlayerPrefs::SetInt(PrefKeys::kFirstLaunch, 1);
    }
    void TearDown() override {
        // The flag is static and outlives the fixture, so a test that made a video ready would
        // otherwise pass that on to the next one.
        adsKovo::IMA_rewardVideo = false;
        Supermarket::TearDown();
    }
    bool Locked() { return Shelf().ZakljucanoPanel->activeSelf(); }
};

TEST_F(Shelves, TitlesAndTheWrapOfTheArrows) {
    OpenHouse();
    EXPECT_EQ(Shelf()._foodTypeIndex, 0);
    const char* titles[] = {"FRUITS", "VEGETABLES", "POTIONS", "DESSERTS", "FAST FOOD", "DRINKS", "MEALS"};
    // Seven steps visit each category and end on the first again: at i = 7 the index is 7 % 7 = 0.
    // Titles are compared after translation, so the check does not depend on the language in use.
    for (int i = 1; i <= 7; ++i) {
        Shelf().NextShelf();
        EXPECT_EQ(Shelf()._foodTypeIndex, i % 7);
        EXPECT_EQ(Shelf().FoodTypeDisplay->text, TextManager::GetText(titles[i % 7]));
    }
    Shelf().PreviousShelf();
    EXPECT_EQ(Shelf()._foodTypeIndex, 6);
}

TEST_F(Shelves, LocksFollowTheLevelAndThePotionsOnlyTheTutorial) {
    struct Case {
        int level;
        bool tutorial;
        int category;
        bool locked;
        const char* text;
    };
    // The pairs sit on the boundary: category 4 is locked at level 11 and open at 12. Potions,
    // category 2, are locked at level 1 only during the tutorial, and the last row shows that the
    // tutorial does not lock desserts. An open shelf may still carry its level text, as at level
    // 12; a null text is not checked.
    const Case cases[] = {
        {11, false, 4, true, "12"}, {12, false, 4, false, "12"}, {19, false, 5, true, "20"},
        {25, false, 6, false, "25"}, {1, false, 3, false, nullptr}, {1, false, 2, false, nullptr},
        {1, true, 2, true, "2"},     {30, true, 3, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " category " << c.category);
        PlayerPrefs::SetInt(PrefKeys::kLevel, c.level);
        if (c.tutorial) {
            PlayerPrefs::DeleteKey(PrefKeys::kFirstLaunch);
        } else {
            PlayerPrefs::SetInt(PrefKeys::kFirstLaunch, 1);
        }
        // The house is opened again for each case, after the level and the tutorial key are
        // written, so that it starts from them.
        OpenHouse();
        ShowCategory(c.category);
        EXPECT_EQ(Locked(), c.locked);
        if (c.text) {
            EXPECT_EQ(Shelf().LockedT->text, c.text);
        }
    }
}

TEST_F(Shelves, ALoneFoodStandsInTheMiddleAndLabelsFollowTheCatalogue) {
    OpenHouse();
    // The shipped catalogue's labels, shelf by shelf; an empty slot has none.
    struct Case {
        int category;
        const char* labels[3][3];
        const char* foods[3];  // the first shelf
    };
    // Only a food alone on its shelf moves to the middle: the single dessert of shelf 1 is in slot
    // 2 with slots 1 and 3 empty. Two foods fill from the left, as the first shelf of category 6
    // shows with soup and salami in slots 1 and 2.
    const Case cases[] = {
        {3, {{"", "4", ""}, {"7", "1", "7"}, {"8", "10", "1"}}, {"-", "food-desserts-5-Ice-Cream", "-"}},
        {4, {{"", "1", ""}, {"15", "1", "15"}, {"20", "5", "20"}}, {"-", "food-fast-food-7-Sandwich", "-"}},
        {5, {{"", "3", ""}, {"1", "5", "5"}, {"8", "8", "8"}}, {"-", "food-drinks-1-Water", "-"}},
        {6, {{"4", "1", ""}, {"7", "7", "1"}, {"10", "6", "10"}}, {"food-meals-1-Soup", "food-meals-4-Salami", "-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        ShowCategory(c.category);
        for (int s = 1; s <= 3; ++s)
            for (int k = 1; k <= 3; ++k) {
                EXPECT_EQ(Price(s, k), c.labels[s - 1][k - 1]) << s << "," << k;
                // An empty label must go with a hidden picture, so the expected state comes from
                // whether the label's first character ends the string.
                EXPECT_EQ(Picture(s, k)->activeSelf(), *c.labels[s - 1][k - 1] != '\0') << s << "," << k;
            }
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(FoodAt(1, k), c.foods[k - 1]);
    }
    ShowCategory(3);
    EXPECT_EQ(Shelf().shelf1Restors1->text, "+15%");
    EXPECT_EQ(Shelf().shelf2Restors3->text, "+20%");
    EXPECT_EQ(Shelf().shelf3Restors2->text, "+25%");
}

TEST_F(Shelves, TheVideoBadgeIsDecidedWhenTheCategoryShows) {
    OpenHouse();
    // Readiness is set before the category is shown, because the badge is decided at that moment
    // and kept until the next ShowCategory.
    adsKovo::IMA_rewardVideo = true;
    ShowCategory(3);
    EXPECT_TRUE(Badge(2, 2)) << "pancakes for a video";
    EXPECT_TRUE(Badge(3, 3)) << "cup cake for a video";
    EXPECT_FALSE(Badge(2, 1));
    // Slots 1 and 3 of this shelf both read 7 in the catalogue labels; only the icon tells a price
    // in diamonds from one in coins.
    EXPECT_EQ(Icon(2, 1), "Dijamant") << "honey";
    EXPECT_EQ(Icon(2, 3), "Coin");
    adsKovo::IMA_rewardVideo = false;
    EXPECT_TRUE(Badge(2, 2)) << "not drawn again when readiness changes";
    ShowCategory(3);
    EXPECT_FALSE(Badge(2, 2));
    // With no video ready the same food loses its badge and is offered for diamonds.
    EXPECT_EQ(Icon(2, 2), "Dijamant");
}

TEST_F(Shelves, TheSackViewMovesTheShelvesAwayAndEmptiesTheCart) {
    OpenHouse();
    ShowCategory(2);
    EXPECT_TRUE(Shelf().PotionCene->activeSelf());
    EXPECT_EQ(Shelf().Background->GetComponent<engine::MeshRenderer>()->sharedMaterial()->name(), "Potions");
    EXPECT_FALSE(Shelf().ShelfPrice1_1->activeSelf());
    EXPECT_EQ(FoodAt(1, 1), "food-potions-1-Energy-Potion");
    EXPECT_EQ(FoodAt(3, 2), "food-potions-4-Sleep-Potion");
    EXPECT_EQ(Shelf().PotionCene->children()[0]->GetComponent<engine::TextMesh>()->text, "30");
    // Puts a copy in the cart by hand, so the change of category has something to clear.
    Shelf().foodInCart.push_back(engine::GameObject::Create("copy", Shelf().ObicanMarket));
    ShowCategory(1);
    EXPECT_TRUE(Shelf().foodInCart.empty());
    // The ordinary shelves are moved far off and not switched off, so a check of their active
    // state would not tell that they are out of view.
    EXPECT_EQ(Shelf().ObicanMarket->transform().localPosition(), (engine::Vector3{500, 500, 500}));
    EXPECT_TRUE(Shelf().Vegetables->activeSelf());
    EXPECT_FALSE(Shelf().Fruits->activeSelf());
    EXPECT_FALSE(Shelf().ShelfRestor2_2->activeSelf());
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(FoodAt(1, k), "-");
    Shelf().GoToHrana();
    EXPECT_EQ(Shelf()._foodTypeIndex, 3);
    EXPECT_FALSE(Shelf().Njiva->activeSelf());
    EXPECT_EQ(Shelf().Background->GetComponent<engine::MeshRenderer>()->sharedMaterial()->name(), "BackStandard");
}

// A catalogue whose shelf holds one food too many, and a food for no shelf: both are skipped.
TEST_F(Shelves, FoodsWithNoPlaceAreSkipped) {
    nlohmann::json catalogue = ShippedCatalogue();
    nlohmann::json& desserts = catalogue["food"]["desserts"];
    desserts = nlohmann::json::array();
    for (int n = 1; n <= 4; ++n)
        desserts.push_back({{"id", "food-desserts-" + std::to_string(n) + "-D"}, {"title", "D"}, {"levelUnlock", 1},
                            {"price", n}, {"restors", 5}, {"shelf", 1}});
    desserts.push_back({{"id", "food-desserts-9-X"}, {"title", "X"}, {"levelUnlock", 1}, {"price", 1}, {"restors", 5},
                        {"shelf", 4}});
    UseCatalogue(catalogue.dump());
    OpenHouse();
    // Cleared after the house opens, so the two messages counted can come only from ShowCategory:
    // one for the fourth food of shelf 1, one for the food naming shelf 4. The first three foods
    // keep their slots, which is why slot 3 costs 3.
    engine::Log::Clear();
    ShowCategory(3);
    EXPECT_EQ(engine::Log::Count("shelf error"), 2u);
    EXPECT_EQ(Price(1, 3), "3");
    EXPECT_EQ(Price(2, 1), "");
}

} // namespace
} // namespace kitchentest
