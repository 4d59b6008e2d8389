/*
 * Acts as a store without a network: it records calls, answers them itself in automatic mode, and
 * leaves the answers to its caller in manual mode. A purchase gets a numbered transaction in
 * CompletePurchase and is kept in delivered_; its id waits in unanswered_ until PurchaseAnswered
 * moves it to pending_ or completed_. ConfirmPendingPurchase moves an id from pending_ to
 * completed_. With a state file, the counter and the unfinished purchases outlast the process, and
 * CompleteInitialization delivers the pending ones again.
 */
#include "engine/platform/StandInStore.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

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

// The state file.
constexpr const char* kNextTransaction = "nextTransaction";
constexpr const char* kUnfinished = "unfinished";
constexpr const char* kTransaction = "transaction";
constexpr const char* kProduct = "product";
constexpr const char* kStoreId = "storeId";
constexpr const char* kLogUnreadable = "store stand-in state unreadable: ";

void Erase(std::vector<std::string>& ids, const std::string& id) { std::erase(ids, id); }

} // namespace

// An empty path turns the state file off: nothing is loaded here and SaveState does nothing.
StandInStore::StandInStore(Mode mode, std::string stateFile) : mode_(mode), stateFile_(std::move(stateFile)) {
    if (!stateFile_.empty()) LoadState();
}

void StandInStore::LoadState() {
    // A missing file is no error; the store simply starts with nothing unfinished.
    if (!Resources::FileExists(stateFile_)) return;
    std::string reason;
    try {
        const auto bytes = Resources::ReadFile(stateFile_);
        // Thrown so that a failed read ends in the same handler as bad JSON, a missing key or a
        // value of the wrong type.
        if (!bytes) throw std::runtime_error("cannot be read");
        const nlohmann::json state = nlohmann::json::parse(bytes->begin(), bytes->end());
        const std::uint64_t next = state.at(kNextTransaction).get<std::uint64_t>();
        // Filled aside and moved into the members only once the whole file is read, so a bad entry
        // halfway leaves no partial state.
        std::map<std::string, Purchase> delivered;
        std::vector<std::string> pending;
        for (const nlohmann::json& p : state.at(kUnfinished)) {
            // The file keeps only the ids, so the product comes back as a consumable, not for sale
            // and without a price.
            Purchase purchase{Product{ProductDefinition{p.at(kProduct).get<std::string>(), p.at(kStoreId).get<std::string>(),
                                                        ProductType::Consumable},
                                      false, ""},
                              p.at(kTransaction).get<std::string>()};
            // The id is copied before the next line moves the purchase away.
            pending.push_back(purchase.transactionID);
            delivered[purchase.transactionID] = std::move(purchase);
        }
        // Numbering starts at 1 even if the file says 0.
        nextTransaction_ = std::max<std::uint64_t>(next, 1);
        delivered_ = std::move(delivered);
        pending_ = std::move(pending);
        return;
    } catch (const std::exception& e) {
        reason = e.what();
    }
    Log::Error(kLogUnreadable + stateFile_ + ": " + reason);
    // Numbers the file may have handed out already must not come again.
    nextTransaction_ = static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count());
}

void StandInStore::SaveState() const {
    if (stateFile_.empty()) return;
    nlohmann::json unfinished = nlohmann::json::array();
    auto add = [&](const std::string& id) {
        const auto it = delivered_.find(id);
        // An id without a kept purchase has no product to write and is left out.
        if (it == delivered_.end()) return;
        const ProductDefinition& d = it->second.product.definition;
        unfinished.push_back({{kTransaction, id}, {kProduct, d.id}, {kStoreId, d.storeSpecificId}});
    };
    for (const std::string& id : pending_) add(id);
    // Purchases not yet answered are saved too, and LoadState reads them back as pending, so one
    // cut off by the end of the process is delivered again. The check keeps an id from being
    // written twice.
    for (const std::string& id : unanswered_)
        if (std::find(pending_.begin(), pending_.end(), id) == pending_.end()) add(id);
    const nlohmann::json state = {{kNextTransaction, nextTransaction_}, {kUnfinished, unfinished}};
    Resources::WriteFileAtomic(stateFile_, state.dump());
}

void StandInStore::Record(const char* method, std::string arg) { calls_.push_back(RecordedCall{method, std::move(arg)}); }

std::vector<StandInStore::RecordedCall> StandInStore::TakeCalls() {
    // taken_ marks how many calls were handed out before; only those after it are copied, and
    // calls_ keeps them all.
    std::vector<RecordedCall> out(calls_.begin() + static_cast<std::ptrdiff_t>(taken_), calls_.end());
    taken_ = calls_.size();
    return out;
}

void StandInStore::OnInitialize(std::string_view store, const std::vector<ProductDefinition>& products) {
    Record(kInitialize, std::string(store));
    // Kept before the mode is looked at, because a later CompleteInitialization in manual mode
    // builds its products from this list.
    definitions_ = products;
    if (mode_ == Mode::Manual) return;
    if (initFailure_) FailInitialization(*initFailure_);
    else CompleteInitialization();
}

void StandInStore::InitiatePurchase(const std::string& productId) {
    Record(kInitiatePurchase, productId);
    // Comes before the mode check, so an unreachable store throws in manual mode as well, with the
    // call already recorded.
    if (unreachable_) throw std::runtime_error(kUnreachable);
    if (mode_ == Mode::Manual) return;
    if (!initialized()) return FailPurchase(productId, PurchaseFailureReason::PurchasingUnavailable);
    const Product* product = WithID(productId);
    // Checked before the failures set by SetPurchaseFailure, so a product not for sale reports
    // ProductUnavailable whatever reason is set for it.
    if (!product || !product->availableToPurchase)
        return FailPurchase(productId, PurchaseFailureReason::ProductUnavailable);
    const auto failure = purchaseFailures_.find(productId);
    if (failure != purchaseFailures_.end()) return FailPurchase(productId, failure->second);
    CompletePurchase(productId);
}

void StandInStore::ConfirmPendingPurchase(const std::string& transactionID) {
    Record(kConfirmPendingPurchase, transactionID);
    const auto it = std::find(pending_.begin(), pending_.end(), transactionID);
    // An unknown id, or one already confirmed, is recorded as a call and changes nothing else.
    if (it == pending_.end()) return;
    pending_.erase(it);
    completed_.push_back(transactionID);
    SaveState();
}

void StandInStore::SetInitializationFailure(std::optional<InitializationFailureReason> reason) { initFailure_ = reason; }

// No reason clears the failure, so automatic purchases of the product can go through again.
void StandInStore::SetPurchaseFailure(const std::string& productId, std::optional<PurchaseFailureReason> reason) {
    if (reason) purchaseFailures_[productId] = *reason;
    else purchaseFailures_.erase(productId);
}

// Takes effect when ProductsForSale next builds the list, as does SetPrice.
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
        // The made-up price follows the place in the list, counted from 1: the third product costs
        // "$3.99" even when the second has a price of its own.
        out.push_back(Product{d, unavailable_.count(d.id) == 0,
                              price != prices_.end() ? price->second
                                                     : kPricePrefix + std::to_string(i + 1) + kPriceCents});
    }
    return out;
}

// Always gives a product: the known one, else one built from its definition, else a bare
// consumable with just the id. The last two are marked not for sale, so a test can complete or
// fail a purchase of any id.
StoreService::Product StandInStore::ProductFor(const std::string& productId) const {
    if (const Product* p = WithID(productId)) return *p;
    for (const ProductDefinition& d : definitions_)
        if (d.id == productId) return Product{d, false, ""};
    return Product{ProductDefinition{productId, "", ProductType::Consumable}, false, ""};
}

void StandInStore::CompleteInitialization() {
    // The products are posted before the purchases left over from earlier.
    PostInitialized(ProductsForSale());
    DeliverStillPending();
}

void StandInStore::FailInitialization(InitializationFailureReason reason) { PostInitializeFailed(reason); }

std::string StandInStore::CompletePurchase(const std::string& productId) {
    // With the counter at 7 this makes "order-7" and leaves 8 for the next purchase.
    Purchase purchase{ProductFor(productId), kTransactionPrefix + std::to_string(nextTransaction_++)};
    delivered_[purchase.transactionID] = purchase;
    // Noted before posting, so that PurchaseAnswered finds the id to remove whenever the answer
    // comes.
    unanswered_.push_back(purchase.transactionID);
    PostPurchase(purchase);
    // Saves the raised counter along with the purchase, so a restart does not give the same number
    // out again.
    SaveState();
    return purchase.transactionID;
}

void StandInStore::FailPurchase(const std::string& productId, PurchaseFailureReason reason) {
    PostPurchaseFailed(ProductFor(productId), reason);
}

bool StandInStore::DeliverAgain(const std::string& transactionID) {
    const auto it = delivered_.find(transactionID);
    // Nothing is taken out of delivered_ when a purchase completes, so a finished one can be sent
    // again; false means the id is unknown.
    if (it == delivered_.end()) return false;
    PostPurchase(it->second);
    return true;
}

void StandInStore::DeliverStillPending() {
    // at() throws for a missing id, so every id in pending_ must have its purchase in delivered_.
    for (const std::string& id : pending_) PostPurchase(delivered_.at(id));
}

void StandInStore::PurchaseAnswered(const Purchase& purchase, PurchaseProcessingResult result) {
    Erase(unanswered_, purchase.transactionID);
    const auto it = std::find(pending_.begin(), pending_.end(), purchase.transactionID);
    // Complete ends the purchase, whether or not it was pending. Any other result makes it
    // pending, once only, until ConfirmPendingPurchase or a later Complete.
    if (result == PurchaseProcessingResult::Complete) {
        if (it != pending_.end()) pending_.erase(it);
        completed_.push_back(purchase.transactionID);
    } else if (it == pending_.end()) {
        pending_.push_back(purchase.transactionID);
    }
    SaveState();
}

std::vector<std::string> StandInStore::pending() const { return pending_; }

} // namespace engine
