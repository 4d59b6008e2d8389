/*
 * Runs the store's purchases from set-up to payment, driven by one fixed table of packs. Awake
 * leads to the table's products being handed to the store, whose later answer fills the static
 * controller pointers; until then buying and price refreshes are refused. A completed purchase
 * comes back through ProcessPurchase, which finds its pack by product id, checks the list of
 * credited transactions, then credits, saves, reports and answers, in that order. The session is
 * static state that the methods share, and it is cleared when the one instance is destroyed.
 */
#include "host/store/Purchaser.h"

#include <exception>
#include <sstream>

#include "base/PrefKeys.h"
#include "base/SavedBalance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodArg.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "host/HostCall.h"
#include "host/HostProtocol.h"
#include "host/HouseMessages.h"

using engine::Log;
using engine::PlayerPrefs;
using engine::StoreService;

namespace {

// Analytics events of the packs.
constexpr const char* kEventCoins1 = "Prodaja_1_Coins";
constexpr const char* kEventCoins2 = "Prodaja_2_Coins";
constexpr const char* kEventCoins3 = "Prodaja_3_Coins";
constexpr const char* kEventCoins4 = "Prodaja_4_Coins";
constexpr const char* kEventCoins5 = "Prodaja_5_Coins";
constexpr const char* kEventDiamonds1 = "Prodaja_1_Diamonds";
constexpr const char* kEventDiamonds2 = "Prodaja_2_Diamonds";
constexpr const char* kEventDiamonds3 = "Prodaja_3_Diamonds";
constexpr const char* kEventDiamonds4 = "Prodaja_4_Diamonds";
constexpr const char* kEventDiamonds5 = "Prodaja_5_Diamonds";

// Log lines.
constexpr const char* kInitializedPass = "OnInitialized: PASS";
constexpr const char* kInitializeFailed = "OnInitializeFailed InitializationFailureReason:";
constexpr const char* kBuyNotInitialized = "BuyProductID FAIL. Not initialized.";
constexpr const char* kPurchasingStart = "Purchasing product asychronously: '";
constexpr const char* kBuyNotAvailable =
    "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase";
constexpr const char* kBuyException = "BuyProductID: FAIL. Exception during purchase. ";
constexpr const char* kProcessPassStart = "ProcessPurchase: PASS. Product: '";
constexpr const char* kProcessUnrecognizedStart = "ProcessPurchase: FAIL. Unrecognized product: '";
constexpr const char* kProcessDuplicateStart = "ProcessPurchase: already credited, not paid again. Transaction: '";
constexpr const char* kPurchaseFailedStart = "OnPurchaseFailed: FAIL. Product: '";
constexpr const char* kPurchaseFailedReason = "', PurchaseFailureReason: ";
constexpr const char* kRestoreNotInitialized = "RestorePurchases FAIL. Not initialized.";
constexpr const char* kRestoreNotSupported = "RestorePurchases FAIL. Not supported on this platform. Current = ";
constexpr const char* kQuoteEnd = "'";

// The platforms the game runs on, as the restore line names them.
constexpr const char* kPlatformDevice = "Android";
constexpr const char* kPlatformDesktop = "LinuxPlayer";

// The store transactions already credited, newest last, one id a line. Only the latest are
// kept: a store delivers a purchase again soon after, not years later.
constexpr const char* kCreditedKey = PrefKeys::kPurchaserCredited;
// Ends each id, the last one included, so an id must not contain a line break itself.
constexpr char kCreditedSeparator = '\n';
constexpr std::size_t kCreditedKept = 200;

// Reads the saved list in its own order, oldest first. An empty preference gives an empty list,
// and blank lines are dropped.
std::vector<std::string> CreditedIds() {
    std::vector<std::string> ids;
    std::istringstream in(PlayerPrefs::GetString(kCreditedKey));
    for (std::string id; std::getline(in, id, kCreditedSeparator);)
        if (!id.empty()) ids.push_back(id);
    return ids;
}

} // namespace

// One row of the pack table. The references lead to the class's static strings, so a price written
// through a row lands in the public static, even when the row itself is const.
struct Purchaser::Pack {
    const std::string& productId;
    const std::string& storeId;
    bool diamonds;  // else coins
    int amount;
    const char* event;
    std::string& localPrice;
};

// Built on the first call. The order carries meaning: row n is pack n, which LocalPrice and the
// shop's labels count on, so a pack inserted in the middle would shift the prices shown after it.
// Rows 1 to 5 pay coins and rows 6 to 10 diamonds.
const std::array<Purchaser::Pack, Purchaser::kPackCount>& Purchaser::Packs() {
    static const std::array<Pack, kPackCount> packs{{
        {kProductIDNonConsumable_1, kProductNameGooglePlayNonConsumable_1, false, 4500, kEventCoins1, kProductIDNonConsumable_localPrice_1},
        {kProductIDNonConsumable_2, kProductNameGooglePlayNonConsumable_2, false, 12000, kEventCoins2, kProductIDNonConsumable_localPrice_2},
        {kProductIDNonConsumable_3, kProductNameGooglePlayNonConsumable_3, false, 26000, kEventCoins3, kProductIDNonConsumable_localPrice_3},
        {kProductIDNonConsumable_4, kProductNameGooglePlayNonConsumable_4, false, 55000, kEventCoins4, kProductIDNonConsumable_localPrice_4},
        {kProductIDNonConsumable_5, kProductNameGooglePlayNonConsumable_5, false, 150000, kEventCoins5, kProductIDNonConsumable_localPrice_5},
        {kProductIDNonConsumable_6, kProductNameGooglePlayNonConsumable_6, true, 50, kEventDiamonds1, kProductIDNonConsumable_localPrice_6},
        {kProductIDNonConsumable_7, kProductNameGooglePlayNonConsumable_7, true, 300, kEventDiamonds2, kProductIDNonConsumable_localPrice_7},
        {kProductIDNonConsumable_8, kProductNameGooglePlayNonConsumable_8, true, 650, kEventDiamonds3, kProductIDNonConsumable_localPrice_8},
        {kProductIDNonConsumable_9, kProductNameGooglePlayNonConsumable_9, true, 1500, kEventDiamonds4, kProductIDNonConsumable_localPrice_9},
        {kProductIDNonConsumable_10, kProductNameGooglePlayNonConsumable_10, true, 4500, kEventDiamonds5, kProductIDNonConsumable_localPrice_10},
    }};
    return packs;
}

// --- Creation ------------------------------------------------------------------------------

void Purchaser::Awake() {
    // The first purchaser claims Instance and outlives scene changes. A later one destroys its
    // whole object and returns before it can touch the store session.
    if (Instance == nullptr) {
        Instance = this;
        engine::GameObject::DontDestroyOnLoad(&gameObject());
    } else if (Instance != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    if (m_StoreController == nullptr) InitializePurchasing();
}

// The one purchaser goes only when the app ends (or a test tears the world down): the
// store's session ends with it, so a later purchaser starts afresh.
void Purchaser::OnDestroy() {
    // A duplicate destroyed by Awake passes through here too, and must leave the running session
    // alone.
    if (Instance != this) return;
    Instance = nullptr;
    // The raw pointers are cleared before the shared one lets go, so they do not outlive the store
    // it may be keeping alive.
    m_StoreController = nullptr;
    m_StoreExtensionProvider = nullptr;
    store_.reset();
    // The price strings are static and would otherwise keep the ended session's values.
    for (const Pack& pack : Packs()) pack.localPrice.clear();
}

// Does nothing once the store has answered with success. After a failed answer it can be called
// again, also by name, to retry.
void Purchaser::InitializePurchasing() {
    if (IsInitialized()) return;
    std::vector<StoreService::ProductDefinition> products;
    // Each pack is registered as consumable, so it can be bought again and again, although the
    // constants and methods say NonConsumable.
    for (const Pack& pack : Packs())
        products.push_back({pack.productId, pack.storeId, StoreService::ProductType::Consumable});
    store_ = StoreService::Current();
    store_->Initialize(*this, StoreService::kGooglePlay, products);
}

// OnInitialized sets both pointers together and OnDestroy clears them together, so here they stand
// or fall as one.
bool Purchaser::IsInitialized() { return m_StoreController != nullptr && m_StoreExtensionProvider != nullptr; }

// One store object plays both parts, controller and extension provider. The product list is left
// unused, because later lookups ask the controller by id.
void Purchaser::OnInitialized(StoreService& controller, const std::vector<StoreService::Product>&) {
    Log::Info(kInitializedPass);
    m_StoreController = &controller;
    m_StoreExtensionProvider = &controller;
}

// Only logs: the pointers stay null, so buying and price refreshes go on refusing.
void Purchaser::OnInitializeFailed(StoreService::InitializationFailureReason reason) {
    Log::Warning(std::string(kInitializeFailed) + std::string(StoreService::NameOf(reason)));
}

// --- Buying ----------------------------------------------------------------------------------

void Purchaser::BuyNonConsumable_1() { BuyProductID(kProductIDNonConsumable_1); }
void Purchaser::BuyNonConsumable_2() { BuyProductID(kProductIDNonConsumable_2); }
void Purchaser::BuyNonConsumable_3() { BuyProductID(kProductIDNonConsumable_3); }
void Purchaser::BuyNonConsumable_4() { BuyProductID(kProductIDNonConsumable_4); }
void Purchaser::BuyNonConsumable_5() { BuyProductID(kProductIDNonConsumable_5); }
void Purchaser::BuyNonConsumable_6() { BuyProductID(kProductIDNonConsumable_6); }
void Purchaser::BuyNonConsumable_7() { BuyProductID(kProductIDNonConsumable_7); }
void Purchaser::BuyNonConsumable_8() { BuyProductID(kProductIDNonConsumable_8); }
void Purchaser::BuyNonConsumable_9() { BuyProductID(kProductIDNonConsumable_9); }
void Purchaser::BuyNonConsumable_10() { BuyProductID(kProductIDNonConsumable_10); }

// The path that all ten buy methods share, also reachable by name. It takes this class's product
// id, such as art_3, not the store's zintle_015_id_3. It only starts the purchase; nothing is
// credited until the store calls ProcessPurchase.
void Purchaser::BuyProductID(const std::string& productId) {
    if (!IsInitialized()) {
        Log::Warning(kBuyNotInitialized);
        return;
    }
    // A store that cannot be reached fails here; the player sees nothing and pays nothing.
    try {
        const StoreService::Product* product = m_StoreController->WithID(productId);
        // A pack the store does not know and one it cannot sell at the moment end in the same
        // warning.
        if (product && product->availableToPurchase) {
            Log::Info(kPurchasingStart + product->definition.id + kQuoteEnd);
            m_StoreController->InitiatePurchase(product->definition.id);
        } else {
            Log::Warning(kBuyNotAvailable);
        }
    } catch (const std::exception& e) {
        Log::Warning(std::string(kBuyException) + e.what());
    }
}

// --- Completed purchases ---------------------------------------------------------------------

StoreService::PurchaseProcessingResult Purchaser::ProcessPurchase(const StoreService::Purchase& purchase) {
    const std::string& id = purchase.product.definition.id;
    // Stays null when no row has exactly this product id, which marks the product as unrecognised.
    const Pack* pack = nullptr;
    for (const Pack& p : Packs())
        if (p.productId == id) {
            pack = &p;
            break;
        }
    // Every answer is "complete": the store does not deliver the purchase again.
    if (!pack) {
        Log::Warning(kProcessUnrecognizedStart + id + kQuoteEnd);
        return StoreService::PurchaseProcessingResult::Complete;
    }
    const std::string& transaction = purchase.transactionID;
    // An empty transaction id is neither looked up nor recorded, so purchases without one are
    // never taken for duplicates of each other.
    if (!transaction.empty() && AlreadyCredited(transaction)) {
        Log::Info(kProcessDuplicateStart + transaction + kQuoteEnd);
        return StoreService::PurchaseProcessingResult::Complete;
    }
    // The pass line is written for the first pack alone; the others are credited without it.
    // Comparing addresses works because the pointer leads into the same static table.
    if (pack == &Packs().front()) Log::Info(kProcessPassStart + id + kQuoteEnd);

    // The credit and the note that this transaction was credited reach the store together,
    // and are on disk before the store hears that the purchase is complete.
    PlayerPrefs::WriteTogether([&] {
        Credit(*pack);
        if (!transaction.empty()) RememberCredited(transaction);
    });
    PlayerPrefs::Save();
    SendAnalytics(*pack);
    return StoreService::PurchaseProcessingResult::Complete;
}

// Into the house's balance while the house is up, else straight into the saved balance,
// which the house reads when it next starts.
void Purchaser::Credit(const Pack& pack) {
    // The message picks the currency and the row gives the amount: pack 7 sends 300 with the
    // diamonds message, pack 2 sends 12000 with the coins message.
    const char* message = pack.diamonds ? HouseMessages::kAddPurchasedDiamonds : HouseMessages::kAddPurchasedCoins;
    // A count above zero means the message found a receiver, so the saved balance must be left
    // alone; doing both would pay the pack twice.
    if (engine::GameObject::SendMessageTo(HouseMessages::kObject, message, engine::MethodArg(pack.amount)) > 0) return;
    (pack.diamonds ? SavedBalance::kDiamonds : SavedBalance::kCoins).Add(pack.amount);
}

// Compares against each kept id and reads the preference afresh on every call, so an id remembered
// a moment ago is already seen.
bool Purchaser::AlreadyCredited(const std::string& transactionID) {
    for (const std::string& id : CreditedIds())
        if (id == transactionID) return true;
    return false;
}

void Purchaser::RememberCredited(const std::string& transactionID) {
    std::vector<std::string> ids = CreditedIds();
    ids.push_back(transactionID);
    // Index of the oldest id to keep: 201 ids give 1, which drops the oldest, while 200 or fewer
    // give 0 and keep them all.
    const std::size_t first = ids.size() > kCreditedKept ? ids.size() - kCreditedKept : 0;
    std::string joined;
    for (std::size_t i = first; i < ids.size(); ++i) {
        joined += ids[i];
        joined += kCreditedSeparator;
    }
    // Does not save by itself: ProcessPurchase calls this inside its write group and saves once
    // the group is done.
    PlayerPrefs::SetString(kCreditedKey, joined);
}

// The credit is already saved: a failing report (logged at the host door) changes nothing of it.
void Purchaser::SendAnalytics(const Pack& pack) { HostCall::Call(HostProtocol::kCallFlurrySingle, {pack.event}); }

// There is nothing to take back, since a pack is credited only when its purchase completes. The
// line names the product by its store id, unlike the line that announced the purchase, which uses
// this class's own id.
void Purchaser::OnPurchaseFailed(const StoreService::Product& product, StoreService::PurchaseFailureReason reason) {
    Log::Warning(kPurchaseFailedStart + product.definition.storeSpecificId + kPurchaseFailedReason +
                 std::string(StoreService::NameOf(reason)));
}

// --- Prices ------------------------------------------------------------------------------------

bool Purchaser::OsveziCene() {
    if (!IsInitialized()) return false;
    // Prices are replaced one by one in pack order: if the store lacks pack 4, packs 1 to 3
    // already have new prices while 4 to 10 keep their old ones.
    for (const Pack& pack : Packs()) {
        const StoreService::Product* product = m_StoreController->WithID(pack.productId);
        if (!product) return false;
        pack.localPrice = product->localizedPriceString;
    }
    return true;
}

// Packs count from 1 and rows from 0, so pack 1 reads row 0. A number outside 1 to 10 makes at()
// throw std::out_of_range; 0 does so too, because -1 turns into a huge unsigned index. The
// reference leads to the static string, so a later refresh shows through it.
const std::string& Purchaser::LocalPrice(int pack) { return Packs().at(static_cast<std::size_t>(pack - 1)).localPrice; }

// Google Play hands unfinished purchases over again at every initialisation; nothing here
// asks for them.
void Purchaser::RestorePurchases() {
    if (!IsInitialized()) {
        Log::Warning(kRestoreNotInitialized);
        return;
    }
    // Even with the store ready the request ends in a warning, which names the platform in use.
    Log::Warning(std::string(kRestoreNotSupported) +
                 (engine::Application::isDevice() ? kPlatformDevice : kPlatformDesktop));
}

// Buy messages are tied to their methods by position, so kBuyMessages has to keep the order of the
// packs. The table is built on the first call and shared by later ones.
const engine::MethodTable& Purchaser::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<Purchaser>()
                                                 .Add(kBuyMessages[0], &Purchaser::BuyNonConsumable_1)
                                                 .Add(kBuyMessages[1], &Purchaser::BuyNonConsumable_2)
                                                 .Add(kBuyMessages[2], &Purchaser::BuyNonConsumable_3)
                                                 .Add(kBuyMessages[3], &Purchaser::BuyNonConsumable_4)
                                                 .Add(kBuyMessages[4], &Purchaser::BuyNonConsumable_5)
                                                 .Add(kBuyMessages[5], &Purchaser::BuyNonConsumable_6)
                                                 .Add(kBuyMessages[6], &Purchaser::BuyNonConsumable_7)
                                                 .Add(kBuyMessages[7], &Purchaser::BuyNonConsumable_8)
                                                 .Add(kBuyMessages[8], &Purchaser::BuyNonConsumable_9)
                                                 .Add(kBuyMessages[9], &Purchaser::BuyNonConsumable_10)
                                                 .Add("BuyProductID", &Purchaser::BuyProductID)
                                                 .Add("InitializePurchasing", &Purchaser::InitializePurchasing)
                                                 .Add("RestorePurchases", &Purchaser::RestorePurchases);
    return table;
}
