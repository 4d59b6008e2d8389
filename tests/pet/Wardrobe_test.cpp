// The wardrobe's slots and the shared item panel: buying with coins or diamonds, buy-now and
// its prices, the watched-video offer, paging, the slot's own button, and bad data.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/DatabaseManager.h"
#include "core/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pet/ArrangementManager.h"
#include "pet/InstantiateItems.h"
#include "pet/WardrobeNames.h"
#include "rooms/cOINSdIAMON.h"
#include "PetHouse.h"

using engine::PlayerPrefs;

namespace {

// Rides on the shop's own tab object beside its switcher and records which page was asked for.
struct ShopTabs : engine::Behaviour {
    std::vector<std::string> asked;
    void ClickOnDiamond() { asked.push_back("ClickOnDiamond"); }
    void ClickOnCoins() { asked.push_back("ClickOnCoins"); }
    const engine::MethodTable& Methods() const override {
        static const engine::MethodTable t = engine::MethodTable::Of<ShopTabs>(Behaviour::Methods())
                                                 .Add(WardrobeNames::kClickOnDiamond, &ShopTabs::ClickOnDiamond)
                                                 .Add(WardrobeNames::kClickOnCoins, &ShopTabs::ClickOnCoins);
        return t;
    }
};

class Wardrobe : public testkit::PetHouse {
protected:
    void OpenAt(int level, int coins, int diamonds) {
        PlayerPrefs::SetInt(PrefKeys::kLevel, level);
        PlayerPrefs::SetInt(PrefKeys::kCoins, coins);
        PlayerPrefs::SetInt(PrefKeys::kDiamant, diamonds);
        Open();
        panel = Managers::Arrangement;
        tabs = &Named(WardrobeNames::kShopTabs)->AddComponent<ShopTabs>();
        Managers::AudioUi->UiAudioSource->ClearPlayLog();
    }
    InstantiateItems& SlotOf(const char* kind) { return On<InstantiateItems>(std::string(kind) + "Slot"); }
    // The slot's own button, landing on item `index`.
    InstantiateItems& Browse(const char* kind, int index) {
        InstantiateItems& slot = SlotOf(kind);
        slot._currentItem = index - 1;
        slot.CicleItems();
        return slot;
    }
    bool Sounded(const char* clip) const {
        for (const auto& r : Managers::AudioUi->UiAudioSource->playLog())
            if (r.clip == clip) return true;
        return false;
    }
    std::string Currency() const { return panel->Coin->sprite->name(); }

    ArrangementManager* panel = nullptr;
    ShopTabs* tabs = nullptr;
};

// An ordinary purchase needs money and level at least the price and the unlock level; it
// pays the icon's currency, marks the item bought and selects it. A refusal writes nothing.
TEST_F(Wardrobe, BuyingTakesThePriceInTheIconsCurrency) {
    struct Case {
        const char* name;
        int index;  // a hat
        int level, coins, diamonds;
        bool bought;
        int coinsAfter, diamondsAfter;
    };
    // Hat 1: level 2, 60 coins; hat 14: level 24, 30 diamonds.
    for (const Case c : {Case{"coins equal to the price, level equal", 1, 2, 60, 5, true, 0, 5},
                         Case{"a coin short", 1, 2, 59, 5, false, 59, 5},
                         Case{"a level short", 1, 1, 500, 5, false, 500, 5},
                         Case{"diamonds equal to the price", 14, 24, 7, 30, true, 7, 0},
                         Case{"a diamond short", 14, 24, 700, 29, false, 700, 29}}) {
        SCOPED_TRACE(c.name);
        OpenAt(c.level, c.coins, c.diamonds);
        InstantiateItems& hats = Browse(DatabaseManager::kHats, c.index);
        const auto item = hats.getCurrentItem();
        EXPECT_EQ(Currency(), c.index == 14 ? WardrobeNames::kDiamondSprite : WardrobeNames::kCoinSprite);
        panel->BuyItem();
        EXPECT_EQ(item->Bought, c.bought);
        EXPECT_EQ(PlayerPrefs::HasKey(item->ID), c.bought);
        EXPECT_EQ(Coins(), c.coinsAfter);
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kCoins), c.coinsAfter);
        EXPECT_EQ(Managers::Diamant->value, c.diamondsAfter);
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kDiamant), c.diamondsAfter);
        EXPECT_EQ(panel->Buyed, c.bought ? 1 : 0);
        EXPECT_EQ(hats._selectedItem, c.bought ? c.index : 0);
        EXPECT_EQ(Shown(panel->selectButton), c.bought);
        EXPECT_EQ(Sounded("Click1"), c.bought);
        EXPECT_EQ(Sounded("Error"), !c.bought);
        TearDown();
        SetUp();
    }
}

// Buy-now with coins costs a quarter more for each level early (100 three levels early: 175,
// one level early: 125); with diamonds the table's price at any level (hats 20: 200), and the
// item is bought although the level is lower.
TEST_F(Wardrobe, BuyNowPrices) {
    for (const auto& [level, price] : {std::pair{6, 175}, std::pair{8, 125}}) {
        OpenAt(level, 1000, 0);
        Browse(DatabaseManager::kHats, 5);
        panel->SetDisplayText("Sombrero", 100, 9);
        panel->OpenBuyNow();
        EXPECT_EQ(panel->_itemPrice, price);
        EXPECT_EQ(panel->PareText->text, std::to_string(price));
        EXPECT_EQ(panel->TekstLevel->text, "9");
        EXPECT_TRUE(Shown(panel->BuyNowPanel));
        EXPECT_FALSE(Shown(panel->BuyNowButton));
        TearDown();
        SetUp();
    }
    OpenAt(3, 0, 250);
    InstantiateItems& hats = Browse(DatabaseManager::kHats, 20);
    panel->OpenBuyNow();
    EXPECT_EQ(panel->_itemPrice, 200);
    panel->BuyItem();
    EXPECT_TRUE(hats.getCurrentItem()->Bought);
    EXPECT_EQ(Managers::Diamant->value, 50);
    EXPECT_FALSE(Shown(panel->BuyNowPanel));
    EXPECT_EQ(hats._selectedItem, 20);
    // Closing the panel brings its button back.
    panel->OpenBuyNow();
    panel->Close();
    EXPECT_FALSE(Shown(panel->BuyNowPanel));
    EXPECT_TRUE(Shown(panel->BuyNowButton));
}

// A buy-now short of money opens the shop at the missing currency: coins at the coin page
// (noting "otvorenBuyNow", no sound), diamonds at the diamond page (with the error sound).
TEST_F(Wardrobe, AShortBuyNowOpensTheShop) {
    OpenAt(6, 10, 0);
    Browse(DatabaseManager::kHats, 5);
    panel->OpenBuyNow();
    panel->BuyItem();
    EXPECT_TRUE(engine::Log::Contains("Kliknuto"));
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kOtvorenBuyNow), 1);
    EXPECT_EQ(tabs->asked, (std::vector<std::string>{"ClickOnDiamond"}));
    EXPECT_FALSE(Shown(panel->BuyNowPanel));
    EXPECT_FALSE(Sounded("Error"));
    EXPECT_EQ(Coins(), 10);

    PlayerPrefs::DeleteKey(PrefKeys::kOtvorenBuyNow);
    panel->Buyed = 1;
    Browse(DatabaseManager::kHats, 20);
    panel->OpenBuyNow();
    panel->BuyItem();
    EXPECT_EQ(tabs->asked, (std::vector<std::string>{"ClickOnDiamond", "ClickOnCoins"}));
    EXPECT_TRUE(Shown(Named(WardrobeNames::kShopTabs)));
    EXPECT_FLOAT_EQ(Named("Diamond")->transform().localScale().x, cOINSdIAMON::kFrontScale);
    EXPECT_TRUE(Sounded("Error"));
    EXPECT_FALSE(PlayerPrefs::HasKey(PrefKeys::kOtvorenBuyNow));
    EXPECT_EQ(panel->Buyed, 1);
}

// While a video is ready an unbought hat 1 offers the buy and the video buttons, not select;
// the video's reward buys and selects it. A mask at index 0 never offers the video.
TEST_F(Wardrobe, AWatchedVideoBuysTheOfferedItem) {
    OpenAt(1, 0, 0);
    adsKovo::IMA_rewardVideo = true;
    InstantiateItems& hats = Browse(DatabaseManager::kHats, 1);
    EXPECT_TRUE(Shown(panel->buyButton));
    EXPECT_TRUE(Shown(panel->WatchVideoMaske));
    EXPECT_FALSE(Shown(panel->selectButton));
    panel->BuyWatchVideo();
    EXPECT_TRUE(hats.getCurrentItem()->Bought);
    EXPECT_EQ(PlayerPrefs::GetInt(hats.getCurrentItem()->ID), 1);
    EXPECT_EQ(hats._selectedItem, 1);
    EXPECT_FALSE(Shown(panel->WatchVideoMaske));
    EXPECT_TRUE(Shown(panel->selectButton));

    Browse(DatabaseManager::kMaska, 0);
    EXPECT_FALSE(Shown(panel->WatchVideoMaske));
    EXPECT_TRUE(engine::Log::Contains("Ovdemove"));
    Browse(DatabaseManager::kMaska, 2);
    EXPECT_TRUE(Shown(panel->WatchVideoMaske));
    SlotOf(DatabaseManager::kMaska).PreviousItem();
    SlotOf(DatabaseManager::kMaska).PreviousItem();
    EXPECT_FALSE(Shown(panel->WatchVideoMaske));
}

// Paging wraps both ways; the slot's own button puts every slot back on its selection first
// and advances only its own.
TEST_F(Wardrobe, PagingWrapsAndTheSlotsButtonAdvancesOnlyItsSlot) {
    OpenAt(1, 0, 0);
    InstantiateItems& glasses = SlotOf(DatabaseManager::kGlasses);
    InstantiateItems& hats = Browse(DatabaseManager::kHats, 23);
    const int last = static_cast<int>(hats._items.size()) - 1;
    ASSERT_EQ(hats._currentItem, last);
    panel->CallNextItem();
    EXPECT_EQ(hats._currentItem, 0);
    panel->CallPreviousItem();
    EXPECT_EQ(hats._currentItem, last);
    EXPECT_EQ(hats.shownItem()->name(), hats._items.back()->ID + "(Clone)");

    glasses._currentItem = 3;
    glasses.InstantiateItem(3);
    hats.CicleItems();
    EXPECT_EQ(hats._currentItem, 0);
    EXPECT_EQ(glasses._currentItem, 3);  // browsed, but back on its selection
    EXPECT_EQ(glasses.shownItem()->name(), glasses._items[0]->ID + "(Clone)");
    EXPECT_EQ(panel->_lastInstanciateItemsUsed, &hats);
    EXPECT_TRUE(Shown(panel->arrangementPanel));
}

// Bad data: a saved selection outside the list is taken as 0 (logged) and 0 is written at the
// next save; an item without a template shows nothing while the panel still offers it; the
// panel's buttons do nothing without a slot in use.
TEST_F(Wardrobe, BadDataHasADefinedOutcome) {
    PlayerPrefs::SetInt("wardrobe.hats.1._selectedItem", 99);
    OpenAt(1, 0, 0);
    EXPECT_TRUE(engine::Log::Contains("wardrobe.hats.1._selectedItem: saved selection 99 is not an item, taking 0"));
    InstantiateItems& hats = SlotOf(DatabaseManager::kHats);
    EXPECT_EQ(hats._selectedItem, 0);
    hats.SaveItemsUsed();
    EXPECT_EQ(PlayerPrefs::GetInt("wardrobe.hats.1._selectedItem"), 0);

    hats.templates[2] = nullptr;
    Browse(DatabaseManager::kHats, 2);
    EXPECT_EQ(hats.shownItem(), nullptr);
    EXPECT_TRUE(engine::Log::Contains("wardrobe.hats.1._selectedItem: item 2 has no template"));
    EXPECT_EQ(panel->itemTitle->text, hats._items[2]->Title);

    panel->_lastInstanciateItemsUsed = nullptr;
    panel->BuyItem();
    panel->OpenBuyNow();
    panel->CallNextItem();
    panel->SelectItem();
    EXPECT_EQ(engine::Log::Count("without an item slot"), 4u);
}

// A slot made while the tutorial runs shows nothing and writes its key (0 on a first start).
TEST_F(Wardrobe, DuringTheTutorialASlotOnlyWritesItsKey) {
    Open(false);
    EXPECT_EQ(PlayerPrefs::GetInt("wardrobe.clothes.1._selectedItem", -1), 0);
    EXPECT_EQ(SlotOf(DatabaseManager::kClothes).shownItem(), nullptr);
}

} // namespace
