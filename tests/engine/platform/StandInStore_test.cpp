#include "engine/platform/StandInStore.h"
#include "engine/platform/StoreService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <utility>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/DataFolders.h"

namespace engine {
// GoogleTest finds PrintTo by argument-dependent lookup, so this overload has to stand in the
// namespace of StandInStore; in the unnamed namespace below it would not be found when a list of
// calls is printed.
void PrintTo(const StandInStore::RecordedCall& c, std::ostream* os) { *os << c.method << "(" << c.arg << ")"; }
} // namespace engine

namespace {

using engine::StandInStore;
using engine::StoreService;
using Calls = std::vector<StandInStore::RecordedCall>;
using Strings = std::vector<std::string>;
using Result = StoreService::PurchaseProcessingResult;
using InitFailure = StoreService::InitializationFailureReason;
using BuyFailure = StoreService::PurchaseFailureReason;

// Writes each answer as one line, so a test compares what arrived, in order.
class RecordingListener : public StoreService::Listener {
public:
    Strings events;
    // Returned for each purchase. Complete lets the store finish the transaction; a test sets
    // Pending to make the store keep it and deliver it again.
    Result answer = Result::Complete;
    // The store that reported itself ready, not owned; null until an initialisation succeeds.
    StoreService* controller = nullptr;
    std::vector<StoreService::Product> products;
    // Grows with each delivery, repeated ones included, and Take does not clear it, so indexes
    // count from the start of the test.
    std::vector<StoreService::Purchase> purchases;

    void OnInitialized(StoreService& c, const std::vector<StoreService::Product>& p) override {
        controller = &c;
        products = p;
        events.push_back("initialized " + std::to_string(p.size()));
    }
    void OnInitializeFailed(InitFailure reason) override {
        events.push_back("init failed " + std::string(StoreService::NameOf(reason)));
    }
    Result ProcessPurchase(const StoreService::Purchase& p) override {
        purchases.push_back(p);
        // The transaction id is part of the line, so a repeated delivery can be told from a new
        // purchase of the same product.
        events.push_back("purchase " + p.product.definition.id + " " + p.transactionID);
        return answer;
    }
    void OnPurchaseFailed(const StoreService::Product& p, BuyFailure reason) override {
        events.push_back("failed " + p.definition.id + " " + std::string(StoreService::NameOf(reason)));
    }
    // Hands out the log and leaves it empty, so the next comparison sees just what arrived after
    // this call.
    Strings Take() { return std::exchange(events, {}); }
};

// The store's own ids differ from the game's ids, so a test notices if one is used for the other.
// Tests compare by index, so the order matters too.
const std::vector<StoreService::ProductDefinition> kProducts{
    {"gems_small", "store_gems_1", StoreService::ProductType::Consumable},
    {"gems_big", "store_gems_2", StoreService::ProductType::Consumable},
};

class StandInStoreTest : public ::testing::Test {
protected:
    // The queue is static: an answer left by an earlier test would otherwise arrive in this test's
    // first delivery.
    void SetUp() override { StoreService::ClearPending(); }
    void TearDown() override {
        StoreService::ClearPending();
        // Drops the shared pointer a test may have set, so the next test starts without a store
        // from this one.
        StoreService::SetCurrent(nullptr);
    }
    // Initialises and makes one delivery. An automatic store is ready afterwards; a manual one has
    // recorded the call and posted nothing, so the listener has still heard nothing.
    void Init(StandInStore& store) {
        store.Initialize(listener, StoreService::kGooglePlay, kProducts);
        StoreService::DeliverPending();
    }
    // A member of the fixture, so it outlives the stores that are local to a test body.
    RecordingListener listener;
};

TEST_F(StandInStoreTest, AutomaticStoreInitialisesOnTheNextDeliveryWithAPricePerProduct) {
    StandInStore store;
    store.Initialize(listener, StoreService::kGooglePlay, kProducts);
    EXPECT_TRUE(listener.events.empty()) << "answers wait for the engine's delivery";
    // Readiness changes with the delivery, not with the call to Initialize.
    EXPECT_FALSE(store.initialized());

    StoreService::DeliverPending();
    EXPECT_EQ(listener.Take(), (Strings{"initialized 2"}));
    EXPECT_EQ(listener.controller, &store);
    ASSERT_EQ(listener.products.size(), 2u);
    EXPECT_EQ(listener.products[0].definition, kProducts[0]);
    EXPECT_EQ(listener.products[1].definition, kProducts[1]);
    EXPECT_TRUE(listener.products[0].availableToPurchase);
    EXPECT_FALSE(listener.products[0].localizedPriceString.empty());
    // Distinct prices let a screen that shows the wrong product's price be noticed.
    EXPECT_NE(listener.products[0].localizedPriceString, listener.products[1].localizedPriceString);
    EXPECT_EQ(store.WithID("gems_big")->definition.storeSpecificId, "store_gems_2");
    // An unknown id gives null, so callers have to check before they dereference, unless the id is
    // known to be in the list as above.
    EXPECT_EQ(store.WithID("GEMS_BIG"), nullptr) << "ids compare exactly";
    EXPECT_EQ(store.TakeCalls(), (Calls{{"Initialize", "GooglePlay"}}));
}

TEST_F(StandInStoreTest, AutomaticPurchaseCompletesOnceWithAFreshTransactionPerPurchase) {
    StandInStore store;
    Init(store);
    listener.Take();
    store.InitiatePurchase("gems_small");
    // Both requests are queued before a single delivery, which has to hand over both, each with
    // its own transaction id.
    store.InitiatePurchase("gems_small");
    StoreService::DeliverPending();

    ASSERT_EQ(listener.purchases.size(), 2u);
    EXPECT_EQ(listener.purchases[0].product, *store.WithID("gems_small"));
    EXPECT_NE(listener.purchases[0].transactionID, listener.purchases[1].transactionID);
    EXPECT_FALSE(listener.purchases[0].transactionID.empty());
    // Completed ids are kept in the order in which the purchases were delivered.
    EXPECT_EQ(store.completed(), (Strings{listener.purchases[0].transactionID, listener.purchases[1].transactionID}));
    EXPECT_TRUE(store.pending().empty());
    // Initialize is still in the list because the earlier Take emptied the listener's log, not the
    // store's record of calls.
    EXPECT_EQ(store.TakeCalls(), (Calls{{"Initialize", "GooglePlay"},
                                        {"InitiatePurchase", "gems_small"},
                                        {"InitiatePurchase", "gems_small"}}));
}

// One way for an automatic purchase to fail: how to prepare the store, what to buy and the line
// the listener must log after "initialized 2".
struct AutoFailureCase {
    const char* name;
    bool initialise;  // false: the purchase is asked before the store's answer arrived
    const char* product;
    // Runs before Initialize. A plain function pointer is enough because the lambdas below capture
    // nothing.
    void (*arrange)(StandInStore&);
    const char* event;
};
// Without this, GoogleTest would print the struct's raw bytes as the parameter of a failing case.
void PrintTo(const AutoFailureCase& c, std::ostream* os) { *os << c.name; }

class StandInStoreFailures : public StandInStoreTest, public ::testing::WithParamInterface<AutoFailureCase> {};

TEST_P(StandInStoreFailures, AutomaticModeFailsAsTold) {
    const AutoFailureCase& c = GetParam();
    StandInStore store;
    c.arrange(store);
    store.Initialize(listener, StoreService::kGooglePlay, kProducts);
    // When this is skipped, the purchase is requested while the initialisation answer is still
    // queued. The single delivery below then hands over both, "initialized 2" first and the
    // failure second, which shows that the refusal follows the state at the time of the request.
    if (c.initialise) StoreService::DeliverPending();
    store.InitiatePurchase(c.product);
    StoreService::DeliverPending();
    EXPECT_EQ(listener.Take(), (Strings{"initialized 2", c.event}));
    // A failed purchase leaves no completed transaction behind, whatever the reason.
    EXPECT_TRUE(store.completed().empty());
}

// The last argument names each case after its name field. GoogleTest accepts only letters, digits
// and underscores there, and the names have to be unique.
INSTANTIATE_TEST_SUITE_P(
    Cases, StandInStoreFailures,
    ::testing::Values(
        AutoFailureCase{"BeforeInitialisation", false, "gems_small", [](StandInStore&) {},
                        "failed gems_small PurchasingUnavailable"},
        AutoFailureCase{"UnknownProduct", true, "gems_huge", [](StandInStore&) {}, "failed gems_huge ProductUnavailable"},
        AutoFailureCase{"UnavailableProduct", true, "gems_big",
                        [](StandInStore& s) { s.SetAvailable("gems_big", false); }, "failed gems_big ProductUnavailable"},
        AutoFailureCase{"ToldToFail", true, "gems_big",
                        [](StandInStore& s) { s.SetPurchaseFailure("gems_big", BuyFailure::UserCancelled); },
                        "failed gems_big UserCancelled"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StandInStoreTest, AutomaticInitialisationCanBeMadeToFail) {
    StandInStore store;
    // Has to be set before Init, which both asks and delivers in one go.
    store.SetInitializationFailure(InitFailure::NoProductsAvailable);
    Init(store);
    EXPECT_EQ(listener.Take(), (Strings{"init failed NoProductsAvailable"}));
    EXPECT_FALSE(store.initialized());
    // The product list stays empty after a failure, although kProducts was passed in.
    EXPECT_TRUE(store.all().empty());
}

TEST_F(StandInStoreTest, ManualStoreOnlyRecordsAndAnswersWhenToldIncludingADuplicate) {
    StandInStore store(StandInStore::Mode::Manual);
    Init(store);
    store.InitiatePurchase("gems_small");
    StoreService::DeliverPending();
    EXPECT_TRUE(listener.events.empty());
    // Nothing is waiting either: the silence comes from the manual mode and not from a delivery
    // still to be made.
    EXPECT_EQ(StoreService::PendingCount(), 0u);

    store.CompleteInitialization();
    // The id is returned at once, before the listener has heard of the purchase, so the test can
    // name the transaction in the calls that follow.
    const std::string tx = store.CompletePurchase("gems_small");
    store.FailPurchase("gems_big", BuyFailure::PaymentDeclined);
    // Works although the first delivery of the purchase is still queued; both copies arrive below,
    // with the failure of the other product between them.
    EXPECT_TRUE(store.DeliverAgain(tx));
    // An id the store never gave out is refused and posts nothing, as the four lines below
    // confirm.
    EXPECT_FALSE(store.DeliverAgain("no-such-order"));
    StoreService::DeliverPending();
    EXPECT_EQ(listener.Take(), (Strings{"initialized 2", "purchase gems_small " + tx, "failed gems_big PaymentDeclined",
                                        "purchase gems_small " + tx}));
    EXPECT_EQ(listener.purchases[0], listener.purchases[1]) << "the duplicate is the same purchase";

    // A purchase of a product the store never heard of can be delivered too.
    const std::string odd = store.CompletePurchase("gems_huge");
    // Can be told even after a successful initialisation. It is queued behind the odd purchase and
    // arrives after it.
    store.FailInitialization(InitFailure::AppNotKnown);
    StoreService::DeliverPending();
    EXPECT_EQ(listener.Take(), (Strings{"purchase gems_huge " + odd, "init failed AppNotKnown"}));
}

TEST_F(StandInStoreTest, PendingPurchaseIsDeliveredAgainAfterTheNextInitialisationUntilConfirmed) {
    StandInStore store;
    Init(store);
    // From here the listener accepts a purchase without finishing it, as a game does while it
    // still has to grant the goods.
    listener.answer = Result::Pending;
    store.InitiatePurchase("gems_big");
    StoreService::DeliverPending();
    const std::string tx = listener.purchases.at(0).transactionID;
    EXPECT_EQ(store.pending(), (Strings{tx}));
    EXPECT_TRUE(store.completed().empty());

    listener.Take();
    // Initialising the same store again brings back the unconfirmed purchase, after the
    // "initialized" answer and under its first transaction id.
    Init(store);  // the next start of the game
    EXPECT_EQ(listener.Take(), (Strings{"initialized 2", "purchase gems_big " + tx}));
    EXPECT_EQ(store.pending(), (Strings{tx})) << "answered pending again, kept once";

    // Confirming moves the id from pending to completed at once; no delivery is needed in between.
    store.ConfirmPendingPurchase(tx);
    EXPECT_TRUE(store.pending().empty());
    EXPECT_EQ(store.completed(), (Strings{tx}));
    EXPECT_EQ(store.calls().back(), (StandInStore::RecordedCall{"ConfirmPendingPurchase", tx}));

    listener.answer = Result::Complete;
    listener.Take();
    Init(store);
    // The confirmed purchase no longer follows the initialisation answer.
    EXPECT_EQ(listener.Take(), (Strings{"initialized 2"}));
}

// A listener that buys as soon as the store is ready.
class EagerBuyer : public RecordingListener {
public:
    // Calls back into the store from inside DeliverPending, so a new answer is posted while the
    // queue is being worked through.
    void OnInitialized(StoreService& c, const std::vector<StoreService::Product>& p) override {
        RecordingListener::OnInitialized(c, p);
        c.InitiatePurchase("gems_small");
    }
};

TEST_F(StandInStoreTest, AnswerPostedDuringADeliveryWaitsForTheNextOne) {
    StandInStore store;
    EagerBuyer buyer;
    store.Initialize(buyer, StoreService::kGooglePlay, kProducts);
    StoreService::DeliverPending();
    EXPECT_EQ(buyer.Take(), (Strings{"initialized 2"}));
    // The purchase answer was posted during the delivery and is left for the next one. Handing it
    // over in the same round would let a listener that always asks again keep one delivery running
    // for ever.
    EXPECT_EQ(StoreService::PendingCount(), 1u);
    StoreService::DeliverPending();
    ASSERT_EQ(buyer.purchases.size(), 1u);
}

TEST_F(StandInStoreTest, PurchaseForADestroyedListenerStaysPendingAndADestroyedStoreDeliversNothing) {
    StandInStore store;
    {
        // Goes out of scope with its purchase answer still queued, so the delivery below finds
        // nobody to hand it to.
        RecordingListener gone;
        store.Initialize(gone, StoreService::kGooglePlay, kProducts);
        StoreService::DeliverPending();
        store.InitiatePurchase("gems_small");
    }
    StoreService::DeliverPending();
    // With no listener to answer Complete, the purchase counts as unfinished rather than as lost
    // or done.
    EXPECT_EQ(store.pending().size(), 1u);
    EXPECT_TRUE(store.completed().empty());

    {
        StandInStore shortLived;
        shortLived.Initialize(listener, StoreService::kGooglePlay, kProducts);
        EXPECT_EQ(StoreService::PendingCount(), 1u);
    }
    // Destroying the store took its queued answer along: the count goes from 1 to 0 without a
    // delivery.
    EXPECT_EQ(StoreService::PendingCount(), 0u);
    StoreService::DeliverPending();
    EXPECT_TRUE(listener.events.empty());
}

// Replaces the current store while an answer is being handed over.
class StoreSwapper : public RecordingListener {
public:
    void OnInitialized(StoreService& c, const std::vector<StoreService::Product>& p) override {
        RecordingListener::OnInitialized(c, p);
        // Releases the reference held by the service. In the test below that is the last one, so
        // the store is destroyed while a delivery is running.
        StoreService::SetCurrent(nullptr);
    }
};

TEST_F(StandInStoreTest, AnswersOfAStoreDestroyedDuringADeliveryAreSkipped) {
    StandInStore first;
    StoreSwapper swapper;
    // Queued first on purpose: this answer has to run before the second store's answer, which is
    // then the one to be skipped.
    first.Initialize(swapper, StoreService::kGooglePlay, kProducts);
    auto second = std::make_shared<StandInStore>(StandInStore::Mode::Manual);
    StoreService::SetCurrent(second);
    second->Initialize(listener, StoreService::kGooglePlay, kProducts);
    // A manual store posts nothing on Initialize, so the answer has to be asked for to get it into
    // the queue.
    second->CompleteInitialization();
    std::weak_ptr<StoreService> watch = second;
    // Now only the service keeps the second store alive; the weak pointer watches it without
    // holding it.
    second.reset();

    StoreService::DeliverPending();  // the swapper's answer destroys the second store
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(swapper.Take(), (Strings{"initialized 2"}));
    // The second store's answer was already queued when its store went away, yet it must not reach
    // the listener.
    EXPECT_TRUE(listener.events.empty());
}

TEST_F(StandInStoreTest, UnreachableStoreThrowsAfterRecordingTheCall) {
    StandInStore store;
    Init(store);
    store.SetUnreachable(true);
    EXPECT_THROW(store.InitiatePurchase("gems_small"), std::runtime_error);
    // The call is recorded before the exception is thrown, so a test can see that the game tried.
    EXPECT_EQ(store.calls().back(), (StandInStore::RecordedCall{"InitiatePurchase", "gems_small"}));
    StoreService::DeliverPending();
    // The failed call left nothing in the queue.
    EXPECT_TRUE(listener.purchases.empty());
}

TEST_F(StandInStoreTest, CurrentIsAnAutomaticStandInUntilOneIsSet) {
    auto fallback = std::dynamic_pointer_cast<StandInStore>(StoreService::Current());
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->mode(), StandInStore::Mode::Automatic);
    // Repeated calls give the same object, so purchases and calls recorded on it are not lost
    // between two uses.
    EXPECT_EQ(StoreService::Current(), fallback);

    auto manual = std::make_shared<StandInStore>(StandInStore::Mode::Manual);
    StoreService::SetCurrent(manual);
    EXPECT_EQ(StoreService::Current(), manual);
    StoreService::SetCurrent(nullptr);
    // The local pointer keeps the manual store alive, so its address cannot be used again and the
    // comparison really shows a different store.
    EXPECT_NE(StoreService::Current(), manual);
}

// As a phone's store keeps them between runs of the app: what was delivered and not
// answered Complete (also what was still on its way when the program ended) comes again
// after the next run's initialisation, and transaction ids go on from where they were.
class StandInStoreStateTest : public StandInStoreTest {
protected:
    void SetUp() override {
        StandInStoreTest::SetUp();
        // mkdtemp writes the folder's real name over the X characters, so it needs a string of our
        // own to change.
        std::string pattern = (std::filesystem::temp_directory_path() / "standin-store-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        // The tests name the state file simply "store.json"; it is looked up in this folder.
        engine::DataFolders::SetWritable(folder_);
        // The tests search the log, so lines of earlier tests must be gone.
        engine::Log::Clear();
    }
    void TearDown() override {
        // Reset before the folder is deleted, so no later test writes to a folder that is gone.
        engine::DataFolders::SetWritable({});
        std::filesystem::remove_all(folder_);
        StandInStoreTest::TearDown();
    }
    std::filesystem::path folder_;
};

TEST_F(StandInStoreStateTest, UnfinishedPurchasesAndTheTransactionCountOutliveTheRun) {
    std::string onItsWay, paid;
    {
        StandInStore store(StandInStore::Mode::Automatic, "store.json");
        Init(store);
        paid = store.CompletePurchase("gems_small");
        // The listener answers Complete here, so this purchase is finished and must not come back
        // in the next run.
        StoreService::DeliverPending();
        onItsWay = store.CompletePurchase("gems_big");  // the program ends before it is delivered
    }
    // Stands for the end of the process: a new run starts with an empty queue, so the purchase can
    // only come back from the state file.
    StoreService::ClearPending();
    listener.Take();

    StandInStore next(StandInStore::Mode::Automatic, "store.json");
    Init(next);
    EXPECT_EQ(listener.Take(), (Strings{"initialized 2", "purchase gems_big " + onItsWay}));
    // Asked after the restart; the id has to differ from both ids of the first run, which it would
    // not if the count began anew.
    const std::string third = next.CompletePurchase("gems_small");
    EXPECT_NE(third, paid);
    EXPECT_NE(third, onItsWay);
    StoreService::DeliverPending();
    listener.Take();

    // The store before this one still exists, so the file must already be up to date without
    // waiting for a destructor.
    StandInStore last(StandInStore::Mode::Automatic, "store.json");
    Init(last);
    EXPECT_EQ(listener.Take(), (Strings{"initialized 2"})) << "everything was answered Complete";
}

TEST_F(StandInStoreStateTest, AnUnreadableStateIsLoggedAndIdsStillDoNotRepeat) {
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the store reads it.
    std::ofstream(folder_ / "store.json") << "{ not json";
    StandInStore store(StandInStore::Mode::Automatic, "store.json");
    // Logged by the constructor already; Initialize has not been called yet.
    EXPECT_TRUE(engine::Log::Contains("store stand-in state unreadable: store.json"));
    Init(store);
    // With the old count unreadable, numbering must not simply start again at an id an earlier run
    // may have used.
    EXPECT_NE(store.CompletePurchase("gems_small"), "order-1");
}

} // namespace
