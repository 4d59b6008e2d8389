#include "engine/platform/StandInStore.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// The calls a stand-in records.
constexpr const char* kInitialize = "Initialize";
constexpr const char* kInitiatePurchase = "InitiatePurchase";
constexpr const char* kConfirmPendingPurchase = "ConfirmPendingPurchase";

// Prices of the products for sale unless a test sets its own: "$1.99", "$2.99", ...
constexpr const char* kPricePrefix = "$";
constexpr const char* kPriceCents = ".99";

constexpr const char* kTransactionPrefix = "order-";
constexpr const char* kUnreachable = "store unreachable";

} // namespace

StandInStore::StandInStore(Mode mode) : mode_(mode) {}

void StandInStore::Record(const char* method, std::string arg) { calls_.push_back(RecordedCall{method, std::move(arg)}); }

std::vector<StandInStore::RecordedCall> StandInStore::TakeCalls() {
    std::vector<RecordedCall> out(calls_.begin() + static_cast<std::ptrdiff_t>(taken_), calls_.end());
    taken_ = calls_.size();
    return out;
}

void StandInStore::OnInitialize(std::string_view store, const std::vector<ProductDefinition>& products) {
    Record(kInitialize, std::string(store));
    definitions_ = products;
    if (mode_ == Mode::Manual) return;
    if (initFailure_) FailInitialization(*initFailure_);
    else CompleteInitialization();
}

void StandInStore::InitiatePurchase(const std::string& productId) {
    Record(kInitiatePurchase, productId);
    if (unreachable_) throw std::runtime_error(kUnreachable);
    if (mode_ == Mode::Manual) return;
    if (!initialized()) return FailPurchase(productId, PurchaseFailureReason::PurchasingUnavailable);
    const Product* product = WithID(productId);
    if (!product || !product->availableToPurchase)
        return FailPurchase(productId, PurchaseFailureReason::ProductUnavailable);
    const auto failure = purchaseFailures_.find(productId);
    if (failure != purchaseFailures_.end()) return FailPurchase(productId, failure->second);
    CompletePurchase(productId);
}

void StandInStore::ConfirmPendingPurchase(const std::string& transactionID) {
    Record(kConfirmPendingPurchase, transactionID);
    const auto it = std::find(pending_.begin(), pending_.end(), transactionID);
    if (it == pending_.end()) return;
    pending_.erase(it);
    completed_.push_back(transactionID);
}

void StandInStore::SetInitializationFailure(std::optional<InitializationFailureReason> reason) { initFailure_ = reason; }

void StandInStore::SetPurchaseFailure(const std::string& productId, std::optional<PurchaseFailureReason> reason) {
    if (reason) purchaseFailures_[productId] = *reason;
    else purchaseFailures_.erase(productId);
}

void StandInStore::SetAvailable(const std::string& productId, bool available) {
    if (available) unavailable_.erase(productId);
    else unavailable_.insert(productId);
}

void StandInStore::SetPrice(const std::string& productId, std::string price) { prices_[productId] = std::move(price); }

std::vector<StoreService::Product> StandInStore::ProductsForSale() const {
    std::vector<Product> out;
    for (std::size_t i = 0; i < definitions_.size(); ++i) {
        const ProductDefinition& d = definitions_[i];
        const auto price = prices_.find(d.id);
        out.push_back(Product{d, unavailable_.count(d.id) == 0,
                              price != prices_.end() ? price->second
                                                     : kPricePrefix + std::to_string(i + 1) + kPriceCents});
    }
    return out;
}

StoreService::Product StandInStore::ProductFor(const std::string& productId) const {
    if (const Product* p = WithID(productId)) return *p;
    for (const ProductDefinition& d : definitions_)
        if (d.id == productId) return Product{d, false, ""};
    return Product{ProductDefinition{productId, "", ProductType::Consumable}, false, ""};
}

void StandInStore::CompleteInitialization() {
    PostInitialized(ProductsForSale());
    DeliverStillPending();
}

void StandInStore::FailInitialization(InitializationFailureReason reason) { PostInitializeFailed(reason); }

std::string StandInStore::CompletePurchase(const std::string& productId) {
    Purchase purchase{ProductFor(productId), kTransactionPrefix + std::to_string(nextTransaction_++)};
    delivered_[purchase.transactionID] = purchase;
    PostPurchase(purchase);
    return purchase.transactionID;
}

void StandInStore::FailPurchase(const std::string& productId, PurchaseFailureReason reason) {
    PostPurchaseFailed(ProductFor(productId), reason);
}

bool StandInStore::DeliverAgain(const std::string& transactionID) {
    const auto it = delivered_.find(transactionID);
    if (it == delivered_.end()) return false;
    PostPurchase(it->second);
    return true;
}

void StandInStore::DeliverStillPending() {
    for (const std::string& id : pending_) PostPurchase(delivered_.at(id));
}

void StandInStore::PurchaseAnswered(const Purchase& purchase, PurchaseProcessingResult result) {
    const auto it = std::find(pending_.begin(), pending_.end(), purchase.transactionID);
    if (result == PurchaseProcessingResult::Complete) {
        if (it != pending_.end()) pending_.erase(it);
        completed_.push_back(purchase.transactionID);
    } else if (it == pending_.end()) {
        pending_.push_back(purchase.transactionID);
    }
}

std::vector<std::string> StandInStore::pending() const { return pending_; }

} // namespace engine
