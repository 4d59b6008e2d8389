#include "engine/platform/StoreService.h"

#include "engine/platform/StandInStore.h"

#include <mutex>
#include <utility>

namespace engine {
namespace {

struct Entry {
    const StoreService* owner = nullptr;  // null once the owner is gone
    std::function<void()> answer;
};

struct Queue {
    std::mutex mutex;
    std::vector<Entry> pending;
    // The answers being handed over right now (engine thread only).
    std::vector<Entry>* delivering = nullptr;
};

// Never destroyed: a service may be destroyed after every other static object at the end of
// the program (a static of the game can hold the last reference), and it takes its answers
// out of the queue then.
Queue& queue() {
    static Queue* q = new Queue;
    return *q;
}

constexpr std::string_view kUnknownReason = "Unknown";

std::shared_ptr<StoreService>& current() {
    static std::shared_ptr<StoreService> service;
    return service;
}

} // namespace

StoreService::~StoreService() {
    Queue& q = queue();
    std::lock_guard lock(q.mutex);
    std::erase_if(q.pending, [this](const Entry& e) { return e.owner == this; });
    if (q.delivering)
        for (Entry& e : *q.delivering)
            if (e.owner == this) e.owner = nullptr;
}

void StoreService::Initialize(Listener& listener, std::string_view store, const std::vector<ProductDefinition>& products) {
    listener_ = &listener;
    listenerAlive_ = listener.alive_;
    OnInitialize(store, products);
}

const StoreService::Product* StoreService::WithID(std::string_view productId) const {
    for (const Product& p : products_)
        if (p.definition.id == productId) return &p;
    return nullptr;
}

StoreService::Listener* StoreService::LiveListener() const { return listenerAlive_.expired() ? nullptr : listener_; }

void StoreService::PurchaseAnswered(const Purchase&, PurchaseProcessingResult) {}

void StoreService::Post(std::function<void()> answer) {
    Queue& q = queue();
    std::lock_guard lock(q.mutex);
    q.pending.push_back(Entry{this, std::move(answer)});
}

void StoreService::PostInitialized(std::vector<Product> products) {
    Post([this, products = std::move(products)] {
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
        const PurchaseProcessingResult result = l ? l->ProcessPurchase(purchase) : PurchaseProcessingResult::Pending;
        PurchaseAnswered(purchase, result);
    });
}

void StoreService::PostPurchaseFailed(Product product, PurchaseFailureReason reason) {
    Post([this, product = std::move(product), reason] {
        if (Listener* l = LiveListener()) l->OnPurchaseFailed(product, reason);
    });
}

void StoreService::DeliverPending() {
    Queue& q = queue();
    std::vector<Entry> batch;
    {
        std::lock_guard lock(q.mutex);
        batch = std::exchange(q.pending, {});
        q.delivering = &batch;
    }
    // An answer may destroy a service (by replacing the current one); the destructor then
    // blanks that service's entries in this batch, so they are skipped.
    for (std::size_t i = 0; i < batch.size(); ++i) {
        std::function<void()> answer;
        {
            std::lock_guard lock(q.mutex);
            if (!batch[i].owner) continue;
            answer = std::move(batch[i].answer);
        }
        answer();
    }
    std::lock_guard lock(q.mutex);
    q.delivering = nullptr;
}

std::size_t StoreService::PendingCount() {
    Queue& q = queue();
    std::lock_guard lock(q.mutex);
    return q.pending.size();
}

void StoreService::ClearPending() {
    Queue& q = queue();
    std::lock_guard lock(q.mutex);
    q.pending.clear();
}

std::shared_ptr<StoreService> StoreService::Current() {
    auto& service = current();
    if (!service) service = std::make_shared<StandInStore>(StandInStore::Mode::Automatic);
    return service;
}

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
