#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/platform/StoreService.h"

// The store's ten packs of coins and diamonds, on the persistent advert object beside the
// advert manager. It sets up the store, starts purchases for the shop's buttons and pays
// each completed purchase into the coins or diamonds, once, before telling the store that
// the purchase is complete.
//
// A purchase is credited exactly once per store transaction: the credit and the
// transaction's id (the latest ids are kept in a preference of the purchaser's own) are
// written as one group and saved before the store hears "complete", so neither a second
// delivery of the same purchase nor a restart between the credit and the answer pays it
// again. With the house not loaded the credit goes straight to the saved balances, where
// the house picks it up when it next starts.
class Purchaser : public engine::Behaviour, public engine::StoreService::Listener {
public:
    static inline Purchaser* Instance = nullptr;
    // Both set once the store's initialisation succeeded.
    static inline engine::StoreService* m_StoreController = nullptr;
    static inline engine::StoreService* m_StoreExtensionProvider = nullptr;

    // Each pack's product id and its id in the store "GooglePlay".
    static inline const std::string kProductIDNonConsumable_1 = "art_1";
    static inline const std::string kProductNameGooglePlayNonConsumable_1 = "zintle_015_id_1";
    static inline const std::string kProductIDNonConsumable_2 = "art_2";
    static inline const std::string kProductNameGooglePlayNonConsumable_2 = "zintle_015_id_2";
    static inline const std::string kProductIDNonConsumable_3 = "art_3";
    static inline const std::string kProductNameGooglePlayNonConsumable_3 = "zintle_015_id_3";
    static inline const std::string kProductIDNonConsumable_4 = "art_4";
    static inline const std::string kProductNameGooglePlayNonConsumable_4 = "zintle_015_id_4";
    static inline const std::string kProductIDNonConsumable_5 = "art_5";
    static inline const std::string kProductNameGooglePlayNonConsumable_5 = "zintle_015_id_5";
    static inline const std::string kProductIDNonConsumable_6 = "art_6";
    static inline const std::string kProductNameGooglePlayNonConsumable_6 = "zintle_015_id_6";
    static inline const std::string kProductIDNonConsumable_7 = "art_7";
    static inline const std::string kProductNameGooglePlayNonConsumable_7 = "zintle_015_id_7";
    static inline const std::string kProductIDNonConsumable_8 = "art_8";
    static inline const std::string kProductNameGooglePlayNonConsumable_8 = "zintle_015_id_8";
    static inline const std::string kProductIDNonConsumable_9 = "art_9";
    static inline const std::string kProductNameGooglePlayNonConsumable_9 = "zintle_015_id_9";
    static inline const std::string kProductIDNonConsumable_10 = "art_10";
    static inline const std::string kProductNameGooglePlayNonConsumable_10 = "zintle_015_id_10";

    // Each pack's price as the store shows it; "" until the prices are refreshed.
    static inline std::string kProductIDNonConsumable_localPrice_1;
    static inline std::string kProductIDNonConsumable_localPrice_2;
    static inline std::string kProductIDNonConsumable_localPrice_3;
    static inline std::string kProductIDNonConsumable_localPrice_4;
    static inline std::string kProductIDNonConsumable_localPrice_5;
    static inline std::string kProductIDNonConsumable_localPrice_6;
    static inline std::string kProductIDNonConsumable_localPrice_7;
    static inline std::string kProductIDNonConsumable_localPrice_8;
    static inline std::string kProductIDNonConsumable_localPrice_9;
    static inline std::string kProductIDNonConsumable_localPrice_10;

    static constexpr int kPackCount = 10;
    // The by-name messages that buy packs 1 to 10, as the shop's buttons send them to "Ads".
    static constexpr std::array<const char*, kPackCount> kBuyMessages{
        "BuyNonConsumable_1", "BuyNonConsumable_2", "BuyNonConsumable_3", "BuyNonConsumable_4",
        "BuyNonConsumable_5", "BuyNonConsumable_6", "BuyNonConsumable_7", "BuyNonConsumable_8",
        "BuyNonConsumable_9", "BuyNonConsumable_10"};

    void Awake() override;
    void OnDestroy() override;

    void BuyNonConsumable_1();
    void BuyNonConsumable_2();
    void BuyNonConsumable_3();
    void BuyNonConsumable_4();
    void BuyNonConsumable_5();
    void BuyNonConsumable_6();
    void BuyNonConsumable_7();
    void BuyNonConsumable_8();
    void BuyNonConsumable_9();
    void BuyNonConsumable_10();
    void BuyProductID(const std::string& productId);

    void InitializePurchasing();
    static bool IsInitialized();

    // Refreshes the ten price texts from the store. False (and the remaining texts left as
    // they were) when the store is not initialised or lacks a pack.
    bool OsveziCene();
    // The price text of pack 1 to 10.
    static const std::string& LocalPrice(int pack);

    void RestorePurchases();

    // The store's answers.
    void OnInitialized(engine::StoreService& controller,
                       const std::vector<engine::StoreService::Product>& products) override;
    void OnInitializeFailed(engine::StoreService::InitializationFailureReason reason) override;
    engine::StoreService::PurchaseProcessingResult ProcessPurchase(
        const engine::StoreService::Purchase& purchase) override;
    void OnPurchaseFailed(const engine::StoreService::Product& product,
                          engine::StoreService::PurchaseFailureReason reason) override;

    const engine::MethodTable& Methods() const override;

private:
    struct Pack;
    static const std::array<Pack, kPackCount>& Packs();
    static void Credit(const Pack& pack);
    static bool AlreadyCredited(const std::string& transactionID);
    static void RememberCredited(const std::string& transactionID);
    static void SendAnalytics(const Pack& pack);

    // Keeps the store that was asked to initialise alive while it may still answer.
    static inline std::shared_ptr<engine::StoreService> store_;
};
