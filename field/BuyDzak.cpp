/*
 * Sells an item when its object is clicked. The price is looked up by the object's own name, while
 * the inventory is checked and filled under the name SpritePicture gives, so the two names serve
 * different purposes. Every check comes before the payment, so an early return takes no money. An
 * item already held or too low a balance is answered by Refused; the other failed checks end the
 * click silently. After the sale, Refill rebuilds the display following a delay.
 */
#include "field/BuyDzak.h"

#include <array>

#include "core/AudioManager.h"
#include "core/CoinManager.h"
#include "core/DiamantDisplay.h"
#include "core/Managers.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "field/InventoryManagerDzak.h"
#include "field/SpritePicture.h"

namespace {
using C = BuyDzak::Currency;
// Names must equal the object's name exactly, case included. The length 18 is also part of the
// type Prices() returns, so a new row means raising it there too.
constexpr std::array<BuyDzak::Price, 18> kPrices{{
    {"food-fruits-7-Watermelon", C::Diamonds, 5},
    {"dzak-vegetables-7-Grasak", C::Diamonds, 5},
    {"food-fruits-1-Ananas", C::Coins, 6},
    {"food-fruits-3-Bananas", C::Coins, 6},
    {"food-fruits-2-Apple", C::Coins, 6},
    {"food-fruits-4-Orange", C::Coins, 8},
    {"food-fruits-5-Pear", C::Coins, 10},
    {"food-fruits-6-Strawberry", C::Coins, 8},
    {"food-fruits-6-Strawberry1", C::Coins, 10},
    {"food-fruits-6-Strawberry2", C::Coins, 10},
    {"dzak-vegetables-1-Sargarepa", C::Coins, 7},
    {"dzak-vegetables-2-Krastavac", C::Coins, 7},
    {"dzak-vegetables-3-Paradajz", C::Coins, 10},
    {"dzak-vegetables-4-Brokoli", C::Coins, 9},
    {"dzak-vegetables-5-Celer", C::Coins, 9},
    {"dzak-vegetables-6-Patlidzan", C::Coins, 9},
    {"dzak-vegetables-7-Luk", C::Coins, 10},
    {"dzak-vegetables-7-Paprika", C::Coins, 10},
}};

void Refused() {
    engine::Log::Info(BuyDzak::kNemaZvuk);
    if (AudioManager* audio = Managers::AudioUi) audio->ErrorFunc();
}
} // namespace

const std::array<BuyDzak::Price, 18>& BuyDzak::Prices() { return kPrices; }

std::optional<BuyDzak::Price> BuyDzak::PriceOf(std::string_view objectName) {
    for (const Price& p : kPrices)
        if (objectName == p.name) return p;
    return std::nullopt;
}

void BuyDzak::OnMouseDown() {
    InventoryManagerDzak* sacks = IfStarted(Managers::InventoryDzak);
    if (!sacks) return;
    const std::string sack = SpritePicture::Name(&gameObject());
    if (sack.empty()) return;
    if (sacks->items().Contains(sack)) return Refused();
    const std::optional<Price> price = PriceOf(gameObject().name());
    if (!price) return;
    CoinManager* coins = IfStarted(Managers::Coin);
    DiamantDisplay* diamonds = IfStarted(Managers::Diamant);
    const bool inCoins = price->currency == Currency::Coins;
    // Only the manager of the price's own currency is needed; an item sold for coins does not
    // depend on the diamond one.
    if (inCoins ? !coins : !diamonds) return;
    const int balance = inCoins ? coins->value : diamonds->value;
    // A balance equal to the price is enough: 6 buys an item priced 6, 5 is refused.
    if (balance < price->price) return Refused();
    if (inCoins)
        coins->RemoveCoins(price->price);
    else
        diamonds->RemoveCoins(price->price);
    if (AudioManager* audio = Managers::AudioUi) audio->Click1Func();
    if (auto* own = GetComponent<engine::AudioSource>()) own->Play();
    sacks->AddItem(sack);
    StartCoroutine(Refill());
}

engine::Routine BuyDzak::Refill() {
    co_await engine::Seconds(kRefillDelay);
    // Looked up again after the wait, because the manager used at the click may no longer be
    // there.
    if (InventoryManagerDzak* sacks = IfStarted(Managers::InventoryDzak)) {
        sacks->HideFoodContainersSuperMarket();
        sacks->DeleteItems();
        sacks->InstantiateItem();
    }
}

const engine::MethodTable& BuyDzak::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<BuyDzak>().AddRoutine("Refill", &BuyDzak::Refill);
    return table;
}
