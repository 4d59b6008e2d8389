// The seed sacks: the shelf's prices, buying, the slots' give-backs and refills, "_items1".
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "field/BuyDzak.h"
#include "field/ClickOnNjiva.h"
#include "tests/field/FieldFixture.h"

namespace {

using namespace fieldtest;
using C = BuyDzak::Currency;

class Sacks : public FieldTest {
protected:
    // Both objects are switched on and one frame is run before each test, so what they do on
    // waking is over before a test clicks a sack.
    void SetUp() override {
        FieldTest::SetUp();
        Object("Supermarket")->SetActive(true);
        Object("Vegetables")->SetActive(true);
        Frame();
    }
    // Calls the sack's click handler directly, with no pointer involved, then lets 0.3 s pass so
    // that what follows the click has run before the caller checks. The id must name an object
    // that carries a BuyDzak, because the component is used unchecked.
    void Buy(const std::string& id) {
        Object(id)->GetComponent<BuyDzak>()->OnMouseDown();
        Seconds(0.3);
    }
    // Reads the slots' pictures rather than the inventory, so the two can be compared. Empty slots
    // are skipped, and two slots with the same picture would count once.
    std::set<std::string> Shown() {
        std::set<std::string> shown;
        for (const DzakContainer& slot : sacks().InventoryDzak)
            if (SpritePicture::Has(slot.InventoryNjiva)) shown.insert(SpritePicture::Name(slot.InventoryNjiva));
        return shown;
    }
    // Every sack held is shown with count 0 or waits with count 1, and no slot shows a sack
    // that is not held.
    void ExpectUnitsAccounted() {
        const std::set<std::string> shown = Shown();
        // A shown sack's unit has moved into its slot, which leaves 0 behind. This works only for
        // sacks held once: with two units and one on show the count would be 1 and the check would
        // fail.
        for (const auto& e : sacks().items().Entries())
            EXPECT_EQ(e.count, shown.count(e.id) ? 0 : 1) << e.id;
        // The loop above walks the inventory and cannot notice a picture whose sack has no entry,
        // so the slots are walked as well.
        for (const std::string& id : shown) EXPECT_TRUE(sacks().items().Contains(id)) << id;
    }
};

TEST_F(Sacks, PricesByNameAndCurrency) {
    struct Row {
        const char* name;
        C currency;
        int price;
    };
    // The two strawberry names differ only in a final digit yet cost 8 and 10 coins, so the lookup
    // has to use the whole name.
    for (const Row& r : {Row{kTomato, C::Coins, 10}, Row{kMelon, C::Diamonds, 5}, Row{"dzak-vegetables-7-Grasak", C::Diamonds, 5},
                         Row{"food-fruits-6-Strawberry", C::Coins, 8}, Row{"food-fruits-6-Strawberry1", C::Coins, 10}}) {
        const auto p = BuyDzak::PriceOf(r.name);
        ASSERT_TRUE(p) << r.name;
        EXPECT_EQ(p->currency, r.currency) << r.name;
        EXPECT_EQ(p->price, r.price) << r.name;
    }
    EXPECT_FALSE(BuyDzak::PriceOf("food-fruits-6-Strawberry3"));
    EXPECT_EQ(BuyDzak::Prices().size(), 18u);
}

TEST_F(Sacks, BuyingPaysTheTablesCurrencyAndRefusesAnOwnedSack) {
    // One coin short of the price of 10: the balance, the inventory and the purse must all stay as
    // they were.
    SetCoins(9);
    Buy(kTomato);
    EXPECT_EQ(LastUiSound(), "Error");
    EXPECT_EQ(Managers::Coin->value, 9);
    EXPECT_FALSE(sacks().items().Contains(kTomato));
    EXPECT_TRUE(engine::Log::Contains("NEMAZVUK"));

    // A balance equal to the price is enough and drops to 0. The new sack goes straight into a
    // slot, which is why it is saved with count 0 and not 1.
    SetCoins(10);
    Buy(kTomato);
    EXPECT_EQ(Managers::Coin->value, 0);
    EXPECT_EQ(IntPref("coins"), 0);
    EXPECT_EQ(Pref("_items1"), std::string(kTomato) + "*0*");
    EXPECT_EQ(Shown(), (std::set<std::string>{kTomato}));

    // Coins are plentiful here so that a payment from the wrong purse would show: the 5 diamonds
    // go and the 100 coins stay.
    SetCoins(100);
    SetDiamonds(5);
    Buy(kMelon);
    EXPECT_EQ(Managers::Coin->value, 100);
    EXPECT_EQ(Managers::Diamant->value, 0);

    SetDiamonds(50);
    Buy(kMelon);  // owned, though affordable
    EXPECT_EQ(LastUiSound(), "Error");
    EXPECT_EQ(Managers::Diamant->value, 50);
    // Sacks are saved in the order bought, each as its name and count with a star after both. The
    // refused second purchase adds neither an entry nor a unit.
    EXPECT_EQ(Pref("_items1"), std::string(kTomato) + "*0*" + kMelon + "*0*");
}

TEST_F(Sacks, TheSavedInventoryLoadsInOrderAndAShownSackComesBackHeld) {
    // The carrot is saved as 0 because its unit was in a slot, and loading turns that into 1. The
    // apple's 1 must stay 1, so loading does not simply add a unit to each entry.
    engine::PlayerPrefs::SetString("_items1", std::string(kCarrot) + "*0*" + kApple + "*1*");
    sacks().Load();
    const auto entries = sacks().items().Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].id, kCarrot);
    EXPECT_EQ(entries[0].count, 1);
    EXPECT_EQ(entries[1].id, kApple);
    EXPECT_EQ(entries[1].count, 1);

    // All sacks used up: the inventory saves empty and the next start has none.
    sacks().RemoveItem(kCarrot);
    sacks().RemoveItem(kApple);
    sacks().DeleteItems();
    sacks().Save();
    EXPECT_EQ(Pref("_items1"), "");
    sacks().Startup();
    EXPECT_EQ(sacks().items().size(), 0u);
}

TEST_F(Sacks, TheFieldIconWakesFromFourSacks) {
    engine::Animator& icon = *sacks().GoToNjiva;
    for (const char* id : {kCarrot, kApple, kTomato}) sacks().AddItem(id);
    // Cleared after the sacks are added, so only states played by the refill and the frame after
    // it are counted.
    icon.ClearPlayedStates();
    sacks().InstantiateItem();
    Frame();
    EXPECT_TRUE(icon.playedStates().empty());
    // The pear raises the number held from three to four, the point at which the icon's state
    // plays.
    sacks().AddItem(kPear);
    sacks().InstantiateItem();
    Frame();
    ASSERT_FALSE(icon.playedStates().empty());
    EXPECT_EQ(icon.playedStates().back(), "IkonicaSuperMarket");
}

TEST_F(Sacks, ASackWithoutItsPictureStaysHeld) {
    const std::string lost = "dzak-vegetables-9-Nepoznato";
    sacks().AddItem(lost);
    sacks().AddItem(kCarrot);
    // Each pass gives the slots' sacks back and fills the slots again. Two passes show that the
    // count of the sack without a picture neither grows nor shrinks from visit to visit.
    for (int visit = 0; visit < 2; ++visit) {
        sacks().HideFoodContainersSuperMarket();
        sacks().DeleteItems();
        sacks().InstantiateItem();
        EXPECT_EQ(sacks().items().Count(lost), 1);
        EXPECT_EQ(sacks().items().Count(kCarrot), 0);
        // The lost sack comes first in the inventory, and the first slot is left with no picture
        // at all, neither sack nor container.
        EXPECT_FALSE(SpritePicture::Has(sacks().InventoryDzak[0].InventoryNjiva));
        EXPECT_FALSE(SpritePicture::Has(sacks().InventoryDzak[0].container));
    }
    EXPECT_TRUE(engine::Log::Contains("sack picture missing, kept in the inventory: " + lost));
    EXPECT_EQ(Pref("_items1"), lost + "*1*" + kCarrot + "*0*");
}

TEST_F(Sacks, DestroyHranaTakesOneUnitOfThePlantedSackOnly) {
    // Adding the apple twice makes one entry with count 2, not two entries.
    for (const char* id : {kCarrot, kApple, kApple}) sacks().AddItem(id);
    // The position counts from 0, so 1 is the apple, the second entry.
    ClickOnNjiva::KojInventar = 1;
    engine::GameObject::SendMessageTo("GameManagers", "DestroyHrana");
    EXPECT_EQ(Pref("_items1"), std::string(kCarrot) + "*1*" + kApple + "*1*");
    // The first of these takes the apple's last unit. The second finds 0 and changes nothing: the
    // count does not go negative, the entry stays and the carrot is not touched instead.
    engine::GameObject::SendMessageTo("GameManagers", "DestroyHrana");
    engine::GameObject::SendMessageTo("GameManagers", "DestroyHrana");
    EXPECT_EQ(Pref("_items1"), std::string(kCarrot) + "*1*" + kApple + "*0*");
    // With two entries the last position is 1, so 2 points past the end and is only logged.
    ClickOnNjiva::KojInventar = 2;
    engine::GameObject::SendMessageTo("GameManagers", "DestroyHrana");
    EXPECT_TRUE(engine::Log::Contains("DestroyHrana: no sack at position 2"));
    // The position is static and would otherwise carry over into later tests.
    ClickOnNjiva::KojInventar = 0;
}

TEST_F(Sacks, APurchaseInAFreedPlacePushesNoShownSackOut) {
    // Five sacks on four slots; the second is used up and its place freed.
    for (const char* id : {kCarrot, kApple, kTomato, kPear, kMelon}) sacks().AddItem(id);
    sacks().InstantiateItem();
    // Erasing the apple moves the later sacks up one place in the inventory while their pictures
    // stay put: the tomato is now entry 1 but still in slot 2. A refill that took the entry's
    // position for the slot's number would go wrong here.
    sacks().items().Erase(kApple);
    SpritePicture::Clear(sacks().InventoryDzak[1].InventoryNjiva);
    SetCoins(100);
    Buy("food-fruits-1-Ananas");
    ExpectUnitsAccounted();
    // The slots are given back and refilled once more, because units could also be lost or doubled
    // on the next visit. Five sacks less the apple plus the new one makes five again.
    sacks().HideFoodContainersSuperMarket();
    sacks().DeleteItems();
    sacks().InstantiateItem();
    EXPECT_EQ(sacks().items().size(), 5u);
    ExpectUnitsAccounted();
}

} // namespace
