// The kitchen plates: the refill, paging and the unit each shown plate holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/PrefKeys.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "kitchen/FoodPicture.h"
#include "kitchen/InventoryManager.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;

constexpr const char* kCake = "food-desserts-1-Cake";

// A food inventory on its own object with three plates, started from what "_items" holds.
class Plates : public testkit::EngineTest {
protected:
    // The plus button is created once, outside Start, because a test calls Start a second time to
    // model a restart and the new inventory has to work with the same button.
    void SetUp() override {
        EngineTest::SetUp();
        plus_ = GameObject::Create("TanjiriPlus");
        Start();
    }
    // Builds a new manager with three new plates and points inv_ at it. A second call repeats the
    // object names, so a test must reach the plates through inv_ and not look them up by name.
    void Start() {
        GameObject* gm = GameObject::Create("GameManagers");
        inv_ = &gm->AddComponent<InventoryManager>();
        const char* names[] = {"Hrana1", "Hrana2", "Hrana3"};
        engine::Text* texts[3] = {};
        for (int i = 0; i < 3; ++i) {
            GameObject* food = GameObject::Create(names[i]);
            // A plate starts with its renderer off, the same state Eat leaves it in, so no food
            // shows before the first refill.
            food->AddComponent<engine::MeshRenderer>().SetEnabled(false);
            texts[i] = &GameObject::Create(std::string(names[i]) + "Text")->AddComponent<engine::Text>();
            inv_->foodContainers.push_back({food, texts[i], {}});
        }
        // The named fields must point at the same objects, in the same order, as foodContainers;
        // both are filled before Startup runs.
        inv_->PrvaSlika = inv_->foodContainers[0].container;
        inv_->DrugaSlika = inv_->foodContainers[1].container;
        inv_->TrecaSlika = inv_->foodContainers[2].container;
        inv_->PrviText = texts[0];
        inv_->DrugiText = texts[1];
        inv_->TreciText = texts[2];
        inv_->TanjiriPlus = plus_;
        inv_->Startup();
    }
    // What the kitchen's entry does.
    void EnterKitchen() {
        // The order matters: hiding puts the unit on each shown plate back into the table, and
        // only then are the plates filled again, each taking one unit out. Without the first step
        // a unit still on a plate would not be back in the table for the refill.
        inv_->HideFoodContainers();
        inv_->DeleteItems();
        inv_->InstantiateItem();
    }
    std::vector<std::string> Shown() {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < 3; ++i) out.push_back(inv_->PlateShows(i) ? inv_->foodContainers[i].food : "-");
        return out;
    }
    std::string Text(int i) { return inv_->foodContainers[static_cast<std::size_t>(i)].count->text; }
    // Only the renderer goes off here. The table learns of the eaten unit later, when the test
    // calls InstantiateItem and FillEmptySlots.
    void Eat(int i) { inv_->foodContainers[static_cast<std::size_t>(i)].container->GetComponent<engine::MeshRenderer>()->SetEnabled(false); }

    InventoryManager* inv_ = nullptr;
    GameObject* plus_ = nullptr;
};

// Writes the stored form directly, one unit per food: two ids give "f-a-1*1*f-b-2*1*". The fixture
// has already started by then, so Load must follow for the inventory to see it.
void Hold(const std::vector<std::string>& ids) {
    std::string stored;
    for (const std::string& id : ids) stored += id + "*1*";
    PlayerPrefs::SetString(PrefKeys::kItems, stored);
}

TEST_F(Plates, AnEmptyInventoryShowsThePlusButtonAndZeroes) {
    EnterKitchen();
    Frame();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"-", "-", "-"}));
    EXPECT_TRUE(plus_->activeSelf());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Text(i), "0");
    inv_->AddItem(kCake);
    EnterKitchen();
    Frame();
    EXPECT_FALSE(plus_->activeSelf());
    EXPECT_EQ(Text(0), "1");
}

TEST_F(Plates, PagingWrapsRoundWithMoreThanTwoFoods) {
    const std::vector<std::string> five = {"f-a-1", "f-b-2", "f-c-3", "f-d-4", "f-e-5"};
    for (const auto& id : five) inv_->AddItem(id);
    EnterKitchen();
    // Five foods on three plates give the starting places 0, 1 and 2, since 2 + 3 reaches the last
    // food. The third step right therefore returns to 0, and a step left from 0 goes to 2.
    for (int expected : {1, 2, 0}) {
        inv_->MoveFoodRight();
        EXPECT_EQ(inv_->_moveIndex, expected);
    }
    EXPECT_EQ(Shown(), (std::vector<std::string>{"f-a-1", "f-b-2", "f-c-3"}));
    inv_->MoveFoodLeft();
    EXPECT_EQ(inv_->_moveIndex, 2);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"f-c-3", "f-d-4", "f-e-5"}));
    EXPECT_EQ(inv_->SavedString(), "f-a-1*1*f-b-2*1*f-c-3*1*f-d-4*1*f-e-5*1*") << "paging loses and doubles no unit";

    // Three foods fill the plates: the page stays at 0 both ways; two or fewer never move it.
    for (std::size_t n : {3u, 2u}) {
        SCOPED_TRACE(n);
        // Hiding comes before the clear because it returns units to the table; the other way
        // round, foods of the previous case would come back into it.
        inv_->HideFoodContainers();
        inv_->items().Clear();
        for (std::size_t i = 0; i < n; ++i) inv_->AddItem(five[i]);
        inv_->_moveIndex = 0;
        inv_->MoveFoodRight();
        EXPECT_EQ(inv_->_moveIndex, 0);
        inv_->MoveFoodLeft();
        EXPECT_EQ(inv_->_moveIndex, 0);
    }
}

TEST_F(Plates, APageIndexPastTheTableStartsOver) {
    Hold({"f-a-1", "f-b-2", "f-c-3"});
    inv_->Load();
    struct Case {
        int page;
        std::vector<std::string> shown;
    };
    // Page 2 of three foods starts at the third and leaves two plates empty. Page 3 is already
    // past the end and starts at 0. Page 7 does too: it is a reset and not a remainder, as 7 % 3 =
    // 1 would start at f-b-2.
    for (const Case& c : {Case{2, {"f-c-3", "-", "-"}}, Case{3, {"f-a-1", "f-b-2", "f-c-3"}},
                          Case{7, {"f-a-1", "f-b-2", "f-c-3"}}}) {
        SCOPED_TRACE(c.page);
        inv_->HideFoodContainers();
        inv_->_moveIndex = c.page;
        inv_->InstantiateItem();
        EXPECT_EQ(Shown(), c.shown);
    }
}

TEST_F(Plates, APlateHoldsOneUnitAndTheSaveCountsIt) {
    PlayerPrefs::SetString(PrefKeys::kItems, std::string(kCake) + "*3*");
    inv_->Load();
    EnterKitchen();
    EXPECT_EQ(Text(0), "3");
    // Of three units one is on the plate and two stay in the table, while the text and the save
    // both count 2 + 1 = 3.
    EXPECT_EQ(inv_->items().Count(kCake), 2);
    EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::kItems), std::string(kCake) + "*3*");
    // Bought while shown: the table rises, the plate's text waits for the next refill.
    inv_->AddItem(kCake);
    EXPECT_EQ(Text(0), "3");
    // A restart reads the saved three, and the plate again reads 3 with 2 in the table.
    Start();
    EnterKitchen();
    EXPECT_EQ(Text(0), "3");
    EXPECT_EQ(inv_->items().Count(kCake), 2);
}

TEST_F(Plates, TheLastUnitEatenLeavesItsPlaceToTheNextNewFood) {
    Hold({"f-a-1", "f-b-2"});
    inv_->Load();
    EnterKitchen();
    Eat(0);  // the last f-a-1
    inv_->InstantiateItem();
    inv_->FillEmptySlots();
    EXPECT_EQ(inv_->items().Keys(), (std::vector<std::string>{"f-b-2"}));
    inv_->AddItem("f-z-9");
    inv_->HideFoodContainers();
    // The new food takes the freed first place instead of joining the end, so the order of the
    // keys is not simply the order of buying.
    EXPECT_EQ(inv_->items().Keys(), (std::vector<std::string>{"f-z-9", "f-b-2"}));
}

TEST_F(Plates, AFoodWithoutAPictureKeepsItsUnitsAndItsName) {
    Hold({kCake});
    inv_->Load();
    EnterKitchen();
    ASSERT_TRUE(inv_->PlateShows(0)) << "shown without its picture";
    EXPECT_EQ(FoodPicture::Name(inv_->foodContainers[0].container), "");
    // The manager knows the food without help from the picture, whose name is empty here. Hiding
    // depends on that: the unit can return to the table only under its id.
    EXPECT_EQ(inv_->FoodOn(inv_->foodContainers[0].container), kCake);
    inv_->HideFoodContainers();
    EXPECT_EQ(inv_->items().Count(kCake), 1);
}

} // namespace
