#include "engine/platform/StoreService.h"

#include "engine/platform/StandInStore.h"

#include <utility>

#include "engine/platform/AnswerQueue.h"

namespace engine {
namespace {

using Answer = std::function<void()>;

// Never destroyed: a service may be destroyed after every other static object at the end of
// the program (a static of the game can hold the last reference), and it takes its answers
// out of the queue then.
AnswerQueue<Answer>& queue() {
    static auto* q = new AnswerQueue<Answer>;
    return *q;
}

constexpr std::string_view kUnknownReason = "Unknown";

std::shared_ptr<StoreService>& current() {
    static std::shared_ptr<StoreService> service;
    return service;
}

} // namespace

// The queued closures hold a bare `this`, so they have to leave the queue before the object is
// gone.
StoreService::~StoreService() { queue().Forget(this); }

void StoreService::Initialize(Listener& listener, std::string_view store, const std::vector<ProductDefinition>& products) {
    listener_ = &listener;
    // The weak pointer tells a destroyed listener from a live one. Answers look the listener up
    // when delivered, so those still queued from an earlier call go to the new listener.
    listenerAlive_ = listener.alive_;
    OnInitialize(store, products);
}

const StoreService::Product* StoreService::WithID(std::string_view productId) const {
    // The pointer returned leads into products_ and holds only until the next successful
    // initialisation is delivered, which overwrites the list.
    for (const Product& p : products_)
        if (p.definition.id == productId) return &p;
    return nullptr;
}

StoreService::Listener* StoreService::LiveListener() const { return listenerAlive_.expired() ? nullptr : listener_; }

void StoreService::PurchaseAnswered(const Purchase&, PurchaseProcessingResult) {}

void StoreService::Post(std::function<void()> answer) { queue().Post(std::move(answer), this); }

void StoreService::PostInitialized(std::vector<Product> products) {
    Post([this, products = std::move(products)] {
        // Set before the listener is called, so that all(), WithID() and initialized() already
        // answer from inside OnInitialized.
        products_ = products;
        initialized_ = true;
        if (Listener* l = LiveListener()) l->OnInitialized(*this, products_);
    });
}

void StoreService::PostInitializeFailed(InitializationFailureReason reason) {
    Post([this, reason] {
        if (Listener* l = LiveListener()) l->OnInitializeFailed(reason);
    });
}

void StoreService::PostPurchase(Purchase purchase) {
    Post([this, purchase = std::move(purchase)] {
        Listener* l = LiveListener();
        // PurchaseAnswered still needs the service after this call, so the listener must not
        // destroy it from ProcessPurchase.
        const PurchaseProcessingResult result = l ? l->ProcessPurchase(purchase) : PurchaseProcessingResult::Pending;
        PurchaseAnswered(purchase, result);
    });
}

void StoreService::PostPurchaseFailed(Product product, PurchaseFailureReason reason) {
    Post([this, product = std::move(product), reason] {
        if (Listener* l = LiveListener()) l->OnPurchaseFailed(product, reason);
    });
}

// An answer may destroy a service (by replacing the current one); the destructor then
// forgets that service's answers in the delivery under way, so they are skipped.
void StoreService::DeliverPending() {
    queue().Deliver([](const Answer& answer) { answer(); });
}

std::size_t StoreService::PendingCount() { return queue().Pending(); }

void StoreService::ClearPending() { queue().Clear(); }

std::shared_ptr<StoreService> StoreService::Current() {
    auto& service = current();
    if (!service) service = std::make_shared<StandInStore>(StandInStore::Mode::Automatic);
    return service;
}

// Dropping the last reference to the old service runs its destructor, which takes its waiting
// answers out of the queue.
void StoreService::SetCurrent(std::shared_ptr<StoreService> service) { current() = std::move(service); }

std::string_view StoreService::NameOf(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    return kUnknownReason;
}

std::string_view StoreService::NameOf(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown: break;
    }
    return kUnknownReason;
}

} // namespace engine
