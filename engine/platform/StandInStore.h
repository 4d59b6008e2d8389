#pragma once
#include "engine/platform/StoreService.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

// A purchase service without a store. It records every call, in order, and
//  - in automatic mode answers as a store that sells everything it was initialised with:
//    initialisation succeeds with every product available at a price of its own ("$1.99"
//    for the first, "$2.99" for the second, ...), and a purchase of a known product
//    completes at once with a fresh transaction id; a purchase before initialisation fails
//    with PurchasingUnavailable, one of an unknown or unavailable product with
//    ProductUnavailable;
//  - in manual mode only records, and a test or the driver posts the answers itself.
// Purchases the game answers Pending stay with the stand-in and are delivered again after
// the next successful initialisation, as a store does with unfinished purchases.
//
// With a state file (a path under the writable data folder) the stand-in keeps, as a store
// does between runs of the app, the purchases it delivered that the game has not answered
// Complete (those still on their way when the program ended included), to deliver them
// again after the next run's initialisation, and the number of its next transaction, so
// that transaction ids never repeat. The file is written whole at each change; a file that
// cannot be read is logged ("store stand-in state unreadable: <file>: <reason>") and the
// stand-in starts afresh with numbers taken from the clock, which still do not repeat.
class StandInStore : public StoreService {
public:
    enum class Mode { Automatic, Manual };

    struct RecordedCall {
        std::string method;  // "Initialize", "InitiatePurchase", "ConfirmPendingPurchase"
        std::string arg;     // the store name, the product id, the transaction id
        bool operator==(const RecordedCall&) const = default;
    };

    explicit StandInStore(Mode mode = Mode::Automatic, std::string stateFile = {});

    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& transactionID) override;

    Mode mode() const { return mode_; }
    void SetMode(Mode mode) { mode_ = mode; }

    // Every call since construction, oldest first.
    const std::vector<RecordedCall>& calls() const { return calls_; }
    // The calls since the previous TakeCalls().
    std::vector<RecordedCall> TakeCalls();
    // The products of the latest Initialize call.
    const std::vector<ProductDefinition>& definitions() const { return definitions_; }

    // How automatic mode answers.
    void SetInitializationFailure(std::optional<InitializationFailureReason> reason);
    void SetPurchaseFailure(const std::string& productId, std::optional<PurchaseFailureReason> reason);
    // Takes effect at the next initialisation.
    void SetAvailable(const std::string& productId, bool available);
    void SetPrice(const std::string& productId, std::string price);
    // InitiatePurchase throws std::runtime_error after recording the call (a store that
    // cannot be reached at all).
    void SetUnreachable(bool unreachable) { unreachable_ = unreachable; }

    // Answers posted by hand, in either mode; they reach the game at the next delivery.
    // Initialisation succeeds with the products of the latest Initialize call.
    void CompleteInitialization();
    void FailInitialization(InitializationFailureReason reason);
    // A completed purchase of any product id, known or not; returns its transaction id.
    std::string CompletePurchase(const std::string& productId);
    void FailPurchase(const std::string& productId, PurchaseFailureReason reason);
    // Delivers a purchase already delivered once, with the same transaction id, again.
    // False when no purchase had that id.
    bool DeliverAgain(const std::string& transactionID);

    // Transaction ids the game answered Complete (or confirmed later), oldest first; a
    // purchase delivered twice and completed twice appears twice.
    const std::vector<std::string>& completed() const { return completed_; }
    // Transaction ids still pending with the store, in the order they were delivered.
    std::vector<std::string> pending() const;

protected:
    void OnInitialize(std::string_view store, const std::vector<ProductDefinition>& products) override;
    void PurchaseAnswered(const Purchase& purchase, PurchaseProcessingResult result) override;

private:
    void Record(const char* method, std::string arg);
    std::vector<Product> ProductsForSale() const;
    Product ProductFor(const std::string& productId) const;
    void DeliverStillPending();
    void LoadState();
    void SaveState() const;

    Mode mode_;
    std::vector<RecordedCall> calls_;
    std::size_t taken_ = 0;
    std::vector<ProductDefinition> definitions_;
    std::optional<InitializationFailureReason> initFailure_;
    std::map<std::string, PurchaseFailureReason> purchaseFailures_;
    std::set<std::string> unavailable_;
    std::map<std::string, std::string> prices_;
    bool unreachable_ = false;
    std::uint64_t nextTransaction_ = 1;
    std::string stateFile_;
    std::map<std::string, Purchase> delivered_;  // by transaction id
    std::vector<std::string> pending_;           // in delivery order
    std::vector<std::string> unanswered_;        // delivered, no answer from the game yet
    std::vector<std::string> completed_;
};

} // namespace engine
