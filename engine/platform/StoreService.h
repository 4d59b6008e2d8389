#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The phone store's in-app purchase service: consumable products by identifier.
//
// The game initialises the service once with its product list and a listener, then starts
// purchases by product id. Every answer comes back through the listener, and always on the
// engine's thread: a service posts its answers (from any thread, a real store answers from
// its own) and the frame loop hands them over with DeliverPending() at the start of the next
// frame. An answer posted while answers are being handed over waits for the next frame.
//
// A completed purchase is answered by the listener: Complete when the game has credited it
// for good, Pending when it has not, in which case the purchase stays with the store, which
// delivers it again at the next initialisation until ConfirmPendingPurchase finishes it.
//
// A service is not destroyed from inside one of its own answers. Calls do not throw in the
// normal course; a service that cannot reach its store at all may throw std::exception
// from InitiatePurchase, and the caller logs it.
class StoreService {
public:
    // The store the game's product ids are registered with.
    static constexpr std::string_view kGooglePlay = "GooglePlay";

    enum class ProductType { Consumable };
    enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
    enum class PurchaseFailureReason {
        PurchasingUnavailable,
        ExistingPurchasePending,
        ProductUnavailable,
        SignatureInvalid,
        UserCancelled,
        PaymentDeclined,
        DuplicateTransaction,
        Unknown
    };
    enum class PurchaseProcessingResult { Complete, Pending };

    struct ProductDefinition {
        std::string id;               // the game's own product id
        std::string storeSpecificId;  // the product's id in the store it is bought from
        ProductType type = ProductType::Consumable;
        bool operator==(const ProductDefinition&) const = default;
    };
    struct Product {
        ProductDefinition definition;
        bool availableToPurchase = false;
        std::string localizedPriceString;  // the price as the store shows it ("$1.99")
        bool operator==(const Product&) const = default;
    };
    struct Purchase {
        Product product;
        std::string transactionID;  // the store's id of this one purchase; "" when unknown
        bool operator==(const Purchase&) const = default;
    };

    // Who hears the service's answers. A listener that is destroyed hears nothing more; a
    // purchase that arrives for it then stays pending with the store.
    class Listener {
    public:
        Listener() = default;
        Listener(const Listener&) : Listener() {}
        Listener& operator=(const Listener&) { return *this; }
        virtual ~Listener() = default;

        // `controller` is the initialised service; `products` are its products, with their
        // prices, in the order they were asked for.
        virtual void OnInitialized(StoreService& controller, const std::vector<Product>& products) = 0;
        virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
        virtual PurchaseProcessingResult ProcessPurchase(const Purchase& purchase) = 0;
        virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;

    private:
        friend class StoreService;
        std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    };

    StoreService() = default;
    StoreService(const StoreService&) = delete;
    StoreService& operator=(const StoreService&) = delete;
    // Answers of this service that were not handed over yet are dropped.
    virtual ~StoreService();

    // Sets the service up for `store` with these products; answered by OnInitialized or
    // OnInitializeFailed on a later frame. A second call replaces the listener.
    void Initialize(Listener& listener, std::string_view store, const std::vector<ProductDefinition>& products);
    // Starts buying a product; answered by ProcessPurchase or OnPurchaseFailed.
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Finishes a purchase the listener answered Pending.
    virtual void ConfirmPendingPurchase(const std::string& transactionID) = 0;

    // True once OnInitialized was handed over.
    bool initialized() const { return initialized_; }
    // The products known since initialisation, in the order they were asked for.
    const std::vector<Product>& all() const { return products_; }
    // The product with this id, compared exactly; nullptr when there is none.
    const Product* WithID(std::string_view productId) const;

    // Hands every answer posted so far to its listener, oldest first. The frame loop calls
    // this once at the start of each frame; tests call it themselves.
    static void DeliverPending();
    static std::size_t PendingCount();
    // Drops every answer not yet handed over.
    static void ClearPending();

    // The service in use. Until one is set this is a StandInStore in automatic mode.
    static std::shared_ptr<StoreService> Current();
    // Setting nullptr goes back to a fresh automatic stand-in.
    static void SetCurrent(std::shared_ptr<StoreService> service);

    // Names as written in the enums ("NoProductsAvailable"), for logs.
    static std::string_view NameOf(InitializationFailureReason reason);
    static std::string_view NameOf(PurchaseFailureReason reason);

protected:
    // What a service does when asked to initialise (the listener is already set).
    virtual void OnInitialize(std::string_view store, const std::vector<ProductDefinition>& products) = 0;
    // The listener's answer to a delivered purchase. A purchase that reached no listener is
    // reported here as Pending.
    virtual void PurchaseAnswered(const Purchase& purchase, PurchaseProcessingResult result);

    // The service's answers, queued for the listener. Safe from any thread.
    void PostInitialized(std::vector<Product> products);
    void PostInitializeFailed(InitializationFailureReason reason);
    void PostPurchase(Purchase purchase);
    void PostPurchaseFailed(Product product, PurchaseFailureReason reason);

private:
    void Post(std::function<void()> answer);
    Listener* LiveListener() const;

    Listener* listener_ = nullptr;
    std::weak_ptr<int> listenerAlive_;
    bool initialized_ = false;
    std::vector<Product> products_;
};

} // namespace engine
