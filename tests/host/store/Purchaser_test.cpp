#include "host/store/Purchaser.h"

#include <gtest/gtest.h>

#include "host/ads/adsKovo.h"

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/PrefKeys.h"
#include "core/CoinManager.h"
#include "core/DiamantDisplay.h"
#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/HostActivity.h"
#include "engine/platform/StandInHost.h"
#include "engine/platform/StandInStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Log;
using engine::PlayerPrefs;
using engine::StandInHost;
using engine::StandInStore;
using engine::StoreService;
using HostCalls = std::vector<StandInHost::RecordedCall>;

constexpr const char* kFlurrySingle = "callFlurry_single";

class PurchaserTest : public testkit::EngineTest {
protected:
    // Store and host must be in place before a Purchaser is made, since it turns to the current
    // store as it starts.
    void SetUp() override {
        EngineTest::SetUp();
        StoreService::ClearPending();
        StoreService::SetCurrent(store);
        engine::HostActivity::SetCurrent(host);
    }
    // The slots hold plain pointers to scene objects, so they are emptied before the engine is
    // torn down. The queue is cleared after that, which also drops what was added during the
    // teardown.
    void TearDown() override {
        Managers::Coin = nullptr;
        Managers::Diamant = nullptr;
        EngineTest::TearDown();
        StoreService::ClearPending();
        StoreService::SetCurrent(nullptr);
        engine::HostActivity::SetCurrent(nullptr);
    }

    // The persistent advert object with its purchaser, the store's answer delivered.
    GameObject* MakeAds(bool deliver = true) {
        // With `deliver` false the purchaser has asked for the initialisation but has no answer
        // yet.
        GameObject* ads = GameObject::Create("Ads");
        ads->AddComponent<Purchaser>();
        if (deliver) Deliver();
        return ads;
    }
    void Deliver() { StoreService::DeliverPending(); }
    // The house's coin and diamond managers, started, in their slots.
    void StartHouse() {
        GameObject* house = GameObject::Create("GameManagers");
        coin = &house->AddComponent<CoinManager>();
        diamant = &house->AddComponent<DiamantDisplay>();
        // Startup loads the saved balance into the manager, so a test that wants a certain balance
        // has to save it before this call.
        coin->Startup();
        diamant->Startup();
        Managers::Coin = coin;
        Managers::Diamant = diamant;
    }
    // Ends the purchaser's life, as quitting the app does.
    void DestroyAds(GameObject* ads) {
        GameObject::Destroy(ads);
        // The object is gone only after a frame; until then the old purchaser could still be taken
        // for the current one.
        Frame();
    }
    // Gives -1 when nothing is saved, so a balance that was never written can be told from one of
    // 0.
    static int Coins() { return PlayerPrefs::GetInt(PrefKeys::kCoins, -1); }
    static int Diamonds() { return PlayerPrefs::GetInt(PrefKeys::kDiamant, -1); }
    // The whole list is compared, so one event sent twice or a second event beside it fails the
    // test.
    static HostCalls Flurry(const char* event) { return {{kFlurrySingle, {event}}}; }

    std::shared_ptr<StandInStore> store = std::make_shared<StandInStore>();
    std::shared_ptr<StandInHost> host = std::make_shared<StandInHost>(StandInHost::Mode::Manual);
    CoinManager* coin = nullptr;
    DiamantDisplay* diamant = nullptr;
};

// --- The ten packs ---------------------------------------------------------------------------

struct PackCase {
    // Counts from 1, as the shop does; lists that start at 0 are read at pack - 1.
    int pack;
    // The id the game uses when buying and when crediting; `storeId` is the name the same product
    // has in the store.
    const char* productId;
    const char* storeId;
    // A pack pays either coins or diamonds, and the other amount is 0.
    int coins;
    int diamonds;
    const char* event;
};
// GoogleTest finds this by argument lookup, so it has to stay in the namespace of PackCase.
// Without it a failure would print the struct's bytes.
void PrintTo(const PackCase& c, std::ostream* os) { *os << c.productId; }

class PurchaserPacks : public PurchaserTest, public ::testing::WithParamInterface<PackCase> {};

// Runs once per pack, through the same message the shop button sends. For pack 1 that is art_1
// being bought, coins up by 4500, diamonds up by 0 and one Prodaja_1_Coins event.
TEST_P(PurchaserPacks, ShopButtonBuysItsPackWhichPaysOnceAndReportsItsEvent) {
    const PackCase& c = GetParam();
    engine::Application::SetIsDevice(true);
    StartHouse();
    // Read after StartHouse, so the checks hold whatever balance a new player starts with.
    const int coinsBefore = coin->value;
    const int diamondsBefore = diamant->value;
    GameObject* ads = MakeAds();
    ASSERT_TRUE(Purchaser::IsInitialized());
    EXPECT_EQ(store->definitions().at(static_cast<std::size_t>(c.pack - 1)),
              (StoreService::ProductDefinition{c.productId, c.storeId, StoreService::ProductType::Consumable}));
    // Drops the calls made while setting up, so that the list checked below holds the purchase
    // alone.
    store->TakeCalls();

    EXPECT_EQ(ads->SendMessage(Purchaser::kBuyMessages.at(static_cast<std::size_t>(c.pack - 1))), 1);
    // Pressing the button just starts the purchase; the store's result arrives with this delivery
    // and brings the credit.
    Deliver();

    EXPECT_EQ(store->TakeCalls(), (std::vector<StandInStore::RecordedCall>{{"InitiatePurchase", c.productId}}));
    EXPECT_EQ(coin->value, coinsBefore + c.coins);
    EXPECT_EQ(diamant->value, diamondsBefore + c.diamonds);
    // The credit must be in the preferences as well as in the running manager, or it would be lost
    // when the house is left.
    EXPECT_EQ(Coins(), coin->value);
    EXPECT_EQ(Diamonds(), diamant->value);
    EXPECT_EQ(host->TakeCalls(), Flurry(c.event));
    EXPECT_EQ(store->completed().size(), 1u);
    EXPECT_TRUE(Log::Contains(std::string("Purchasing product asychronously: '") + c.productId + "'"));
    // Only the first pack reports its pass in the log.
    EXPECT_EQ(Log::Contains("ProcessPurchase: PASS. Product: 'art_1'"), c.pack == 1);
}

// The last argument names each case after its product id, which works because GoogleTest allows
// letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(
    Shop, PurchaserPacks,
    ::testing::Values(PackCase{1, "art_1", "zintle_015_id_1", 4500, 0, "Prodaja_1_Coins"},
                      PackCase{2, "art_2", "zintle_015_id_2", 12000, 0, "Prodaja_2_Coins"},
                      PackCase{3, "art_3", "zintle_015_id_3", 26000, 0, "Prodaja_3_Coins"},
                      PackCase{4, "art_4", "zintle_015_id_4", 55000, 0, "Prodaja_4_Coins"},
                      PackCase{5, "art_5", "zintle_015_id_5", 150000, 0, "Prodaja_5_Coins"},
                      PackCase{6, "art_6", "zintle_015_id_6", 0, 50, "Prodaja_1_Diamonds"},
                      PackCase{7, "art_7", "zintle_015_id_7", 0, 300, "Prodaja_2_Diamonds"},
                      PackCase{8, "art_8", "zintle_015_id_8", 0, 650, "Prodaja_3_Diamonds"},
                      PackCase{9, "art_9", "zintle_015_id_9", 0, 1500, "Prodaja_4_Diamonds"},
                      PackCase{10, "art_10", "zintle_015_id_10", 0, 4500, "Prodaja_5_Diamonds"}),
    [](const auto& info) { return std::string(info.param.productId); });

TEST_F(PurchaserTest, OffTheDeviceAPurchaseStillPaysButReportsNothing) {
    StartHouse();
    const int before = coin->value;
    MakeAds();
    // Completed at the store itself, without a button: the credit depends on the delivered
    // purchase, not on the game having asked for it.
    store->CompletePurchase("art_5");
    Deliver();
    EXPECT_EQ(coin->value, before + 150000);
    // The device flag was not set, so the analytics event is left out while the coins are still
    // paid.
    EXPECT_TRUE(host->calls().empty());
}

TEST_F(PurchaserTest, TheShopsButtonsOnTheAdvertManagerBuyTheirRowsPack) {
    StartHouse();
    GameObject* ads = MakeAds();
    auto& adverts = ads->AddComponent<adsKovo>();
    const int diamonds = diamant->value;
    // What counts is the button's row: the call buys art_9, which pays 1500 diamonds.
    adverts.Buy5000d();  // pack 9, whatever the name says
    Deliver();
    EXPECT_EQ(diamant->value, diamonds + 1500);
    EXPECT_EQ(ads->SendMessage("Buy1000"), 1);
}

// --- Exactly once ----------------------------------------------------------------------------

TEST_F(PurchaserTest, SameTransactionDeliveredTwicePaysOnceEvenAfterARestart) {
    engine::Application::SetIsDevice(true);
    StartHouse();
    // After both deliveries and the restart the balance must be just 26000 above this.
    const int before = coin->value;
    GameObject* ads = MakeAds();
    const std::string tx = store->CompletePurchase("art_3");
    Deliver();
    // Hands over the same transaction id again, which is how a store repeats a purchase it
    // believes unanswered.
    ASSERT_TRUE(store->DeliverAgain(tx));
    Deliver();

    EXPECT_EQ(coin->value, before + 26000);
    EXPECT_EQ(host->TakeCalls(), Flurry("Prodaja_3_Coins"));
    // The repeat must be answered too, otherwise it would stay pending and come back at each
    // start.
    EXPECT_EQ(store->completed(), (std::vector<std::string>{tx, tx})) << "the duplicate is answered complete too";
    EXPECT_TRUE(Log::Contains("already credited"));

    // The app is killed after the credit and the store delivers the purchase once more at
    // the next start: the note of the credit is in the preferences, not in memory.
    DestroyAds(ads);
    // A new purchaser has no memory of the first one, so it can know the transaction only from
    // what was saved.
    MakeAds();
    ASSERT_TRUE(store->DeliverAgain(tx));
    Deliver();
    EXPECT_EQ(coin->value, before + 26000);
    EXPECT_TRUE(host->TakeCalls().empty());

    // A new purchase of the same pack is a new transaction and pays again.
    store->CompletePurchase("art_3");
    Deliver();
    // The note is kept per transaction, not per product; one kept per product would block this
    // second, honest purchase.
    EXPECT_EQ(coin->value, before + 2 * 26000);
}

// Notes, at the moment the store hears the answer, what the preferences already hold.
class WatchingStore : public StandInStore {
public:
    // Empty until an answer arrives, so a purchase that was never answered fails the comparison.
    std::optional<int> coinsWhenAnswered;
    // Starts at -1, below a real flush count, so it cannot pass by chance when no answer came.
    int flushesWhenAnswered = -1;

protected:
    // Reads the preferences first and then lets the base class record the answer, so the values
    // are those of the moment the answer is given.
    void PurchaseAnswered(const Purchase& purchase, PurchaseProcessingResult result) override {
        coinsWhenAnswered = PlayerPrefs::GetInt(PrefKeys::kCoins, -1);
        flushesWhenAnswered = PlayerPrefs::flushCount();
        StandInStore::PurchaseAnswered(purchase, result);
    }
};

// The order guards against the app ending between the two steps. Answered first, the store would
// forget the purchase while the coins were not yet saved; saved first, the worst case is a repeat,
// which is recognised.
TEST_F(PurchaserTest, CreditIsWrittenAndSavedBeforeTheStoreHearsComplete) {
    auto watching = std::make_shared<WatchingStore>();
    // Takes the place of the fixture's store, and must do so before MakeAds so that the purchaser
    // registers with it.
    StoreService::SetCurrent(watching);
    PlayerPrefs::SetInt(PrefKeys::kCoins, 1000);
    MakeAds();
    // Taken after the set-up, so a higher count at the answer can come only from a flush made for
    // this purchase.
    const int flushes = PlayerPrefs::flushCount();
    watching->CompletePurchase("art_1");
    Deliver();
    EXPECT_EQ(watching->coinsWhenAnswered, 1000 + 4500);
    EXPECT_GT(watching->flushesWhenAnswered, flushes);
    EXPECT_EQ(watching->completed().size(), 1u);
}

TEST_F(PurchaserTest, FailingAnalyticsCallNeitherUndoesNorRepeatsTheCredit) {
    engine::Application::SetIsDevice(true);
    host->FailCalls(kFlurrySingle, true);
    StartHouse();
    const int before = diamant->value;
    MakeAds();
    const std::string tx = store->CompletePurchase("art_6");
    Deliver();

    EXPECT_EQ(diamant->value, before + 50);
    EXPECT_EQ(Diamonds(), before + 50);
    // The failure must not reach the store's answer: the purchase is complete, and the credit was
    // already made.
    EXPECT_EQ(store->completed(), (std::vector<std::string>{tx}));
    EXPECT_TRUE(Log::Contains("host call callFlurry_single failed: "));
    EXPECT_EQ(host->TakeCalls(), Flurry("Prodaja_1_Diamonds"));

    store->DeliverAgain(tx);
    Deliver();
    EXPECT_EQ(diamant->value, before + 50);
    // The event was tried once and failed; the repeat does not try it again.
    EXPECT_TRUE(host->TakeCalls().empty()) << "a duplicate is not reported again";
}

// --- Products the game does not sell ----------------------------------------------------------

class PurchaserUnknownProducts : public PurchaserTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PurchaserUnknownProducts, IsLoggedCompletedAndPaysNothing) {
    const std::string id = GetParam();
    engine::Application::SetIsDevice(true);
    StartHouse();
    const int coins = coin->value;
    const int diamonds = diamant->value;
    MakeAds();
    const std::string tx = store->CompletePurchase(id);
    Deliver();
    // The id is logged between quotes, which makes a stray blank at its end visible.
    EXPECT_TRUE(Log::Contains("ProcessPurchase: FAIL. Unrecognized product: '" + id + "'"));
    EXPECT_EQ(coin->value, coins);
    EXPECT_EQ(diamant->value, diamonds);
    EXPECT_TRUE(host->calls().empty());
    // Answered complete although nothing was paid; left pending, the unknown product would be
    // delivered again and again.
    EXPECT_EQ(store->completed(), (std::vector<std::string>{tx}));
}

// Ids have to match exactly: a number past the last pack, other case, a trailing blank and the
// store's own name for the first pack are all refused.
INSTANTIATE_TEST_SUITE_P(Ids, PurchaserUnknownProducts, ::testing::Values("art_11", "ART_1", "art_1 ", "zintle_015_id_1", ""));

// --- Purchases while the house is not loaded ----------------------------------------------------

TEST_F(PurchaserTest, WithoutTheHouseThePurchaseGoesToTheSavedBalanceAndShowsWhenTheHouseStarts) {
    MakeAds();
    store->CompletePurchase("art_1");  // no coins saved yet: a new player's 100 count
    store->CompletePurchase("art_7");
    Deliver();
    // With no manager the purchaser starts from the new player's amounts, not from 0: 100 + 4500 =
    // 4600 coins and 20 + 300 = 320 diamonds.
    EXPECT_EQ(Coins(), 100 + 4500);
    EXPECT_EQ(Diamonds(), 20 + 300);

    // Startup must take over the saved amounts and not put the new player's in their place.
    StartHouse();
    EXPECT_EQ(coin->value, 100 + 4500);
    EXPECT_EQ(diamant->value, 20 + 300);
}

// A filled slot is not enough; the manager must also have started. Until then its value is not the
// player's balance, so the credit is added to the saved 700, giving 12700, and the later Startup
// loads that.
TEST_F(PurchaserTest, ManagersInTheirSlotsThatDidNotStartLeaveTheCreditToTheSavedBalance) {
    PlayerPrefs::SetInt(PrefKeys::kCoins, 700);
    GameObject* house = GameObject::Create("GameManagers");
    Managers::Coin = &house->AddComponent<CoinManager>();  // its start-up never ran
    MakeAds();
    store->CompletePurchase("art_2");
    Deliver();
    EXPECT_EQ(Coins(), 700 + 12000);
    Managers::Coin->Startup();
    EXPECT_EQ(Managers::Coin->value, 700 + 12000);
}

TEST_F(PurchaserTest, BalancesSaturateInTheHouseAndInTheSavedBalance) {
    // Only 10 below the limit, so adding 4500 would overflow an int; the sum has to stop at
    // INT_MAX. This is the path without the house.
    PlayerPrefs::SetInt(PrefKeys::kDiamant, INT_MAX - 10);
    MakeAds();
    store->CompletePurchase("art_10");
    Deliver();
    EXPECT_EQ(Diamonds(), INT_MAX);

    // Saved before StartHouse so that the manager loads it. Adding 150000 now goes through the
    // running manager, which has to stop at the limit too.
    PlayerPrefs::SetInt(PrefKeys::kCoins, INT_MAX - 1);
    StartHouse();
    store->CompletePurchase("art_5");
    Deliver();
    EXPECT_EQ(coin->value, INT_MAX);
    EXPECT_EQ(Coins(), INT_MAX);
}

TEST_F(PurchaserTest, PurchaseLeftWithTheStoreWhenTheAppEndedIsPaidAtTheNextStart) {
    GameObject* ads = MakeAds();
    DestroyAds(ads);
    store->CompletePurchase("art_4");  // reaches no purchaser: stays pending with the store
    Deliver();
    // Nobody answered the purchase, so the store keeps it, and no balance has been written.
    ASSERT_EQ(store->pending().size(), 1u);
    EXPECT_EQ(Coins(), -1);

    MakeAds();  // initialises again; the store hands the purchase over once more
    Deliver();
    // Paid once, on top of the new player's 100, though the purchaser that receives it did not
    // exist when the purchase was made.
    EXPECT_EQ(Coins(), 100 + 55000);
    EXPECT_TRUE(store->pending().empty());
}

// --- Setting up and buying ----------------------------------------------------------------------

TEST_F(PurchaserTest, FailedInitialisationIsLoggedAndLeavesEveryButtonInert) {
    // Set before MakeAds, because the purchaser asks for the initialisation as soon as it is made.
    store->SetInitializationFailure(StoreService::InitializationFailureReason::PurchasingUnavailable);
    GameObject* ads = MakeAds();
    EXPECT_TRUE(Log::Contains("OnInitializeFailed InitializationFailureReason:PurchasingUnavailable"));
    EXPECT_FALSE(Purchaser::IsInitialized());

    ads->SendMessage(Purchaser::kBuyMessages[0]);
    Deliver();
    EXPECT_EQ(Log::Count("BuyProductID FAIL. Not initialized."), 1u);
    // The set-up request is the one call the store ever saw: the press was stopped in the
    // purchaser.
    EXPECT_EQ(store->TakeCalls(), (std::vector<StandInStore::RecordedCall>{{"Initialize", "GooglePlay"}}));
    EXPECT_EQ(Coins(), -1);
}

TEST_F(PurchaserTest, ButtonPressedBeforeTheStoreAnsweredStartsNothing) {
    // The answer is still in the queue, so the press below comes while the purchaser is not
    // initialised.
    GameObject* ads = MakeAds(false);
    ads->SendMessage(Purchaser::kBuyMessages[2]);
    Deliver();
    EXPECT_TRUE(Log::Contains("BuyProductID FAIL. Not initialized."));
    // The early press is not kept for later: after the answer the store is ready, but no purchase
    // request follows.
    EXPECT_EQ(store->calls().size(), 1u);
    EXPECT_TRUE(Purchaser::IsInitialized());
}

TEST_F(PurchaserTest, SecondAdvertObjectDestroysItselfWithoutSettingUpTheStoreAgain) {
    GameObject* first = MakeAds();
    MakeAds();
    // Lets the second object's destruction finish, so that the search below no longer finds it.
    Frame();
    EXPECT_EQ(Purchaser::Instance, first->GetComponent<Purchaser>());
    // One call, the first purchaser's set-up. A second one would register the products again.
    EXPECT_EQ(store->calls().size(), 1u);
    ASSERT_EQ(engine::GameObject::FindObjectsOfType<Purchaser>().size(), 1u);
}

struct BuyFailureCase {
    const char* name;
    // A plain function pointer; the lambdas in the cases fit because they capture nothing.
    void (*arrange)(StandInStore&);
    const char* line;
};
void PrintTo(const BuyFailureCase& c, std::ostream* os) { *os << c.name; }

class PurchaserBuyFailures : public PurchaserTest, public ::testing::WithParamInterface<BuyFailureCase> {};

TEST_P(PurchaserBuyFailures, IsLoggedAndPaysNothing) {
    const BuyFailureCase& c = GetParam();
    // Comes before MakeAds, so the store is already arranged when it is initialised. The
    // initialisation still succeeds in all three cases, and it is the purchase that fails.
    c.arrange(*store);
    GameObject* ads = MakeAds();
    ads->SendMessage(Purchaser::kBuyMessages[1]);
    Deliver();
    EXPECT_TRUE(Log::Contains(c.line)) << c.line;
    // Still -1: a failed purchase does not even write the new player's starting balance.
    EXPECT_EQ(Coins(), -1);
    EXPECT_TRUE(store->completed().empty());
}

// Three points of failure: the product check before the request, the request itself, and the
// store's later refusal. The last message names the product by its store id, not by art_2.
INSTANTIATE_TEST_SUITE_P(
    Cases, PurchaserBuyFailures,
    ::testing::Values(
        BuyFailureCase{"NotForSale", [](StandInStore& s) { s.SetAvailable("art_2", false); },
                       "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase"},
        BuyFailureCase{"StoreUnreachable", [](StandInStore& s) { s.SetUnreachable(true); },
                       "BuyProductID: FAIL. Exception during purchase. store unreachable"},
        BuyFailureCase{"PlayerCancelled",
                       [](StandInStore& s) { s.SetPurchaseFailure("art_2", StoreService::PurchaseFailureReason::UserCancelled); },
                       "OnPurchaseFailed: FAIL. Product: 'zintle_015_id_2', PurchaseFailureReason: UserCancelled"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
