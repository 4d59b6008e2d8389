/*
 * Takes an item from display to purchase, and switches the house in and out of arrangement mode.
 * `SetDisplayText` stores the price and unlock level, `OpenBuyNow` may replace that price, and
 * `BuyItem` checks both against the purse that the currency icon names. A purchase, paid or by
 * video, ends in `Bought` and then `SelectItem`. These steps act on `_lastInstanciateItemsUsed`,
 * which the code here only reads, so it must be set before the panel is used. Separately,
 * `EnterArangment` leads through `IconClick` to `ArrangementMode(true)`, and leaving the mode puts
 * the room slots back through `VracajNormalno`.
 */
#include "pet/ArrangementManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "base/DatabaseManager.h"
#include "base/ObjectNames.h"
#include "base/PrefKeys.h"
#include "core/AudioManager.h"
#include "core/CoinManager.h"
#include "core/DiamantDisplay.h"
#include "core/LevelManager.h"
#include "core/Managers.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/gfx/Sprite.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "host/HouseMessages.h"
#include "host/ads/VideoRewards.h"
#include "host/ads/adsKovo.h"
#include "pet/InstantiateItems.h"
#include "pet/PetView.h"
#include "pet/PetVocabulary.h"
#include "pet/PlayerManager.h"
#include "pet/WardrobeNames.h"
#include "rooms/RoomManager.h"

using engine::GameObject;
using PetView::Show;
using engine::PlayerPrefs;

namespace {

// Without a level manager the level counts as 0, so an item with an unlock level of 1 or more
// stays locked.
int PlayerLevel() { return Managers::Level ? Managers::Level->level() : 0; }

// The caller names the sound as a member pointer, which keeps the null check on the audio manager
// in one place.
void Sound(void (AudioManager::*play)()) {
    if (Managers::AudioUi) (Managers::AudioUi->*play)();
}

struct BuyNowPrice {
    const char* kind;
    int index;
    int diamonds;
};
// `OpenBuyNow` looks a row up by the slot's `JSONLevel1` and `_currentItem`, so renumbering the
// items of a kind means changing these indices too.
constexpr BuyNowPrice kBuyNowDiamonds[] = {
    {DatabaseManager::kHats, 14, 150},    {DatabaseManager::kHats, 20, 200},    {DatabaseManager::kHats, 21, 250},
    {DatabaseManager::kClothes, 13, 500}, {DatabaseManager::kClothes, 15, 900}, {DatabaseManager::kClothes, 17, 700},
    {DatabaseManager::kGlasses, 4, 180},  {DatabaseManager::kGlasses, 5, 120},  {DatabaseManager::kGlasses, 6, 120},
    {DatabaseManager::kFur, 3, 600},      {DatabaseManager::kFur, 4, 1200},
};

// The balance of the currency the icon names, and how to pay from it; none for another icon
// or a manager that has not started.
struct Purse {
    int money = 0;
    bool coins = false;
    CoinManager* coin = nullptr;
    DiamantDisplay* diamant = nullptr;
    // `PurseOf` sets at most one of the two pointers, so `Pay` takes from a single currency.
    bool valid() const { return coin || diamant; }
    void Pay(int amount) const {
        if (coin) coin->RemoveCoins(amount);
        if (diamant) diamant->RemoveCoins(amount);
    }
};

Purse PurseOf(const engine::Image* icon) {
    Purse p;
    if (!icon || !icon->sprite) return p;
    if (icon->sprite->name() == WardrobeNames::kCoinSprite) {
        p.coin = IfStarted(Managers::Coin);
        // Set from the icon alone, even when the coin manager has not started; `valid()` is what
        // tells whether a payment can be made.
        p.coins = true;
        if (p.coin) p.money = p.coin->value;
    } else if (icon->sprite->name() == WardrobeNames::kDiamondSprite) {
        p.diamant = IfStarted(Managers::Diamant);
        if (p.diamant) p.money = p.diamant->value;
    }
    return p;
}

std::string IconName(const engine::Image* icon) { return icon && icon->sprite ? icon->sprite->name() : std::string(); }

} // namespace

void ArrangementManager::Startup() {
    Buyed = 0;
    status_ = ManagerStatus::Started;
}

InstantiateItems* ArrangementManager::Slot(const char* operation) const {
    if (!_lastInstanciateItemsUsed) engine::Log::Warning(std::string("item panel: ") + operation + " without an item slot");
    return _lastInstanciateItemsUsed;
}

void ArrangementManager::SetDisplayText(const std::string& _title, int _price, int _unlockLevel) {
    // Both start at the catalogue price. `OpenBuyNow` overwrites only `_itemPrice` and computes
    // from `MoneyZaGore`, so opening it twice does not raise the price twice.
    _itemPrice = MoneyZaGore = _price;
    if (itemPriceText) itemPriceText->text = std::to_string(_price);
    _itemUnlockLevel = _unlockLevel;
    // Reaching the level is enough: at level 5 an item for level 5 shows no lock, and `BuyItem`
    // draws the same boundary.
    Show(lockImage, PlayerLevel() < _unlockLevel);
    if (itemTitle) itemTitle->text = _title;
    if (itemUnlockLevelText) itemUnlockLevelText->text = std::to_string(_unlockLevel);
}

void ArrangementManager::CallNextItem() {
    if (InstantiateItems* slot = Slot("CallNextItem")) slot->NextItem();
}

void ArrangementManager::CallPreviousItem() {
    if (InstantiateItems* slot = Slot("CallPreviousItem")) slot->PreviousItem();
}

void ArrangementManager::SelectItem() {
    InstantiateItems* slot = Slot("SelectItem");
    if (!slot) return;
    slot->SelectItem();
    if (PetView::RoomShown(&RoomManager::Presvlacenje1)) PetView::PetPlays(WardrobeNames::kPresvlacenjeSoba);
}

// The select button is left to the callers, since a diamond purchase through buy-now does not show
// it here.
void ArrangementManager::Bought(InstantiateItems& slot) {
    slot.isItemBought(true);
    Show(buyButton, false);
    Show(levelUnlockDisplay, false);
}

// The branches are tried in order: an ordinary purchase, a buy-now purchase below the unlock
// level, a trip to the shop when buy-now cannot be afforded, and a refusal.
void ArrangementManager::BuyItem() {
    InstantiateItems* slot = Slot("BuyItem");
    if (!slot) return;
    const Purse purse = PurseOf(Coin);
    const auto item = slot->getCurrentItem();
    // Checked before the branches, so an unknown currency, an unstarted manager or a slot without
    // an item ends the call with no payment, no sound and `Buyed` unchanged.
    if (!purse.valid() || !item) return;
    auto payAndMark = [&] {
        PlayerPrefs::WriteTogether([&] {
            purse.Pay(_itemPrice);
            PlayerPrefs::SetInt(item->ID, 1);
        });
    };
    // The open panel is what marks a buy-now purchase. It is read once, before a branch hides the
    // panel.
    const bool buyNowShown = PetView::Shown(BuyNowPanel);
    // An exact balance is enough: with 50 in the purse, a price of 50 goes through and leaves 0.
    if (purse.money >= _itemPrice && PlayerLevel() >= _itemUnlockLevel) {
        payAndMark();
        Bought(*slot);
        Show(selectButton, true);
        Sound(&AudioManager::Click1Func);
        SelectItem();
        Buyed = 1;
    } else if (buyNowShown && purse.money >= _itemPrice) {
        payAndMark();
        Bought(*slot);
        if (purse.coins) Show(selectButton, true);
        Sound(&AudioManager::Click1Func);
        SelectItem();
        Buyed = 1;
        Show(BuyNowPanel, false);
    } else if (buyNowShown) {
        GameObject::SendMessageTo(ObjectNames::kGameManagers, WardrobeNames::kOpenShop);
        if (purse.coins) {
            engine::Log::Info(WardrobeNames::kLogShopOpened);
            PlayerPrefs::SetInt(PrefKeys::kOtvorenBuyNow, 1);
            Show(BuyNowPanel, false);
            GameObject::SendMessageTo(WardrobeNames::kShopTabs, WardrobeNames::kClickOnDiamond);
        } else {
            Show(BuyNowPanel, false);
            GameObject::SendMessageTo(WardrobeNames::kShopTabs, WardrobeNames::kClickOnCoins);
            Sound(&AudioManager::ErrorFunc);
        }
    } else {
        // The panel is closed and the level or the money falls short, so only the flag and the
        // error sound change.
        Buyed = 0;
        Sound(&AudioManager::ErrorFunc);
    }
}

int ArrangementManager::BuyNowDiamonds(const std::string& kind, int index) {
    // The kind is compared by its text, not its address, so a string built at run time matches
    // too.
    for (const BuyNowPrice& p : kBuyNowDiamonds)
        if (kind == p.kind && index == p.index) return p.diamonds;
    return 0;
}

// Changes the amount `BuyItem` will charge and shows the panel that lets it pass over the level.
// The slot is needed here to find a diamond price.
void ArrangementManager::OpenBuyNow() {
    InstantiateItems* slot = Slot("OpenBuyNow");
    if (!slot) return;
    Show(BuyNowButton, false);
    Show(BuyNowPanel, true);
    if (TekstLevel) TekstLevel->text = std::to_string(_itemUnlockLevel);
    const std::string icon = IconName(Coin);
    if (icon == WardrobeNames::kCoinSprite) {
        if (BuyNowCoin) BuyNowCoin->sprite = CoinSlika;
        // Earlier by n levels costs a quarter of the price more for each.
        const std::int64_t base = MoneyZaGore;
        // The product is formed before the division, which drops the fraction only once: a price
        // of 30 taken 3 levels early gives 30 + 90 / 4 = 52, while dividing first would give 30 +
        // 7 * 3 = 51.
        const std::int64_t price = base + base * (static_cast<std::int64_t>(_itemUnlockLevel) - PlayerLevel()) / 4;
        _itemPrice = static_cast<int>(std::clamp<std::int64_t>(price, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    } else if (icon == WardrobeNames::kDiamondSprite) {
        if (BuyNowCoin) BuyNowCoin->sprite = Dijamant;
        const int diamonds = BuyNowDiamonds(slot->JSONLevel1, slot->_currentItem);
        if (diamonds == 0) return;
        _itemPrice = diamonds;
    } else {
        return;
    }
    if (PareText) PareText->text = std::to_string(_itemPrice);
}

void ArrangementManager::Close() {
    Show(BuyNowPanel, false);
    Show(BuyNowButton, true);
}

// Only asks for the video. Nothing is marked as bought until the reward comes back through
// `BuyWatchVideo`.
void ArrangementManager::GledajVideo() {
    if (Slot("GledajVideo")) adsKovo::ShowRewardVide0(VideoRewards::kMaskeOdgledao);
}

void ArrangementManager::BuyWatchVideo() {
    if (!VideoRewards::Payable(VideoRewards::kMaskeOdgledao, {this})) return;
    // The slot and its item are looked up afresh, so the reward goes to the item that is current
    // when it arrives, not to one remembered from the request.
    InstantiateItems* slot = Slot("BuyWatchVideo");
    const auto item = slot ? slot->getCurrentItem() : nullptr;
    if (!item) return;
    PlayerPrefs::SetInt(item->ID, 1);
    Bought(*slot);
    Show(WatchVideoMaske, false);
    Show(selectButton, true);
    SelectItem();
}

// The routine is started by name, so it must stay registered under `kIconClick` in `Methods`.
void ArrangementManager::EnterArangment() { StartCoroutine(WardrobeNames::kIconClick, 0); }

engine::Routine ArrangementManager::IconClick(int /*unused*/) {
    if (ArangmentIcon) ArangmentIcon->Play(WardrobeNames::kKlikCetka);
    co_await engine::Seconds(0);
    ArrangementMode(true);
}

// Both directions share the first part, which switches the canvases and parks the pet. Entering
// then returns early; the rest restores the room that is shown.
void ArrangementManager::ArrangementMode(bool isActive) {
    // The room entries leave the mode at every entry; a mode that is not on has nothing to
    // undo, and its leave would move the pet under the pause panel or off the toilet.
    if (!isActive && !isActiveArrangment) return;
    RoomManager* room = Managers::Room;
    if (room) room->HranaVrati();
    isActiveArrangment = isActive;
    Show(LivingRoomIkonice, !isActive);
    // Taken from the room at each switch; without a room manager the previous canvas stays in use.
    if (room) _houseArrangementCanvas = room->currentArrangementCanvas;
    Show(playerUI, !isActive);
    Show(_houseArrangementCanvas, isActive);
    Show(arrangementPanel, false);
    Show(enterArrangementButton, false);
    if (room) Show(room->ArrangeIcon, !isActive);
    Show(exitArrangementButton, isActive);
    auto place = [&](GameObject* pet, const engine::Vector3& at) {
        if (pet) pet->transform().SetPosition(at);
    };
    // Done when leaving as well; the room branches below then move the pet to its place in the
    // room shown.
    if (room) place(character, room->PausePosition);
    for (GameObject* o : {foodCanvas, Hrana1, Hrana2, Hrana3}) Show(o, !isActive);
    if (isActive) {
        if (room) Show(room->Gift, false);
        PetView::PetPlays(PetVocabulary::kArrangment);
        for (GameObject* o : {playerUI, enterArrangementButton, EnterWardrobeMode, MiniGames}) Show(o, false);
        return;
    }
    Show(playerUI, true);
    Show(enterArrangementButton, true);
    if (room) {
        if (PetView::Shown(room->livingRoom)) {
            place(character, room->CharacterLivingRoomPostion);
            Show(EnterWardrobeMode, true);
            Show(MiniGames, true);
        } else if (PetView::Shown(room->Kitchen)) {
            PetView::PetPlays(PetVocabulary::kIdle);
            engine::Log::Info(WardrobeNames::kLogKitchenLeft);
            // The first position applies from level 6; at level 5 the pet still stands at
            // `CharacterKitchenPostionMala`.
            place(room->Character, PlayerLevel() > 5 ? room->CharacterKitchenPostion : room->CharacterKitchenPostionMala);
            Show(EnterWardrobeMode, false);
        } else if (PetView::Shown(room->WC) || PetView::Shown(room->BedRoom)) {
            place(character, PetView::Shown(room->WC) ? room->CharacterWCPostion : room->CharacterBedRoomPostion);
            Show(EnterWardrobeMode, false);
            Show(MiniGames, false);
        }
    }
    VracajNormalno();
    // Replaces the arrangement animation started on entry with the bedroom one for an awake or a
    // sleeping pet.
    if (room && PetView::Shown(room->BedRoom))
        PetView::PetPlays(PetView::PetAwake() ? WardrobeNames::kSpavacaIdleBudan : WardrobeNames::kSpavaSoba);
}

void ArrangementManager::VracajNormalno() {
    // Slots are found by tag, and tagged objects without an `InstantiateItems` are passed over.
    // Saving follows the restore, so an item merely browsed is not what gets saved.
    for (GameObject* o : GameObject::FindGameObjectsWithTag(WardrobeNames::kTagRoomSlot))
        if (auto* slot = o->GetComponent<InstantiateItems>()) {
            slot->InstantiateSelectedItem();
            slot->SaveItemsUsed();
        }
}

// Regaining focus during the mode parks the pet and hides these controls again, in case they
// changed in the meantime. Losing focus does nothing.
void ArrangementManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus || !isActiveArrangment) return;
    if (Managers::Room && character) character->transform().SetPosition(Managers::Room->PausePosition);
    for (GameObject* o : {EnterWardrobeMode, MiniGames, playerUI}) Show(o, false);
}

const engine::MethodTable& ArrangementManager::Methods() const {
    // Built once and shared by all instances. Messages and routines find their targets through
    // these names, so renaming an entry breaks callers that use the old text.
    static const engine::MethodTable table = engine::MethodTable::Of<ArrangementManager>(Behaviour::Methods())
                                                 .Add(HouseMessages::kBuyWatchVideo, &ArrangementManager::BuyWatchVideo)
                                                 .Add("CallNextItem", &ArrangementManager::CallNextItem)
                                                 .Add("CallPreviousItem", &ArrangementManager::CallPreviousItem)
                                                 .Add("SelectItem", &ArrangementManager::SelectItem)
                                                 .Add("BuyItem", &ArrangementManager::BuyItem)
                                                 .Add("OpenBuyNow", &ArrangementManager::OpenBuyNow)
                                                 .Add("Close", &ArrangementManager::Close)
                                                 .Add("GledajVideo", &ArrangementManager::GledajVideo)
                                                 .Add("EnterArangment", &ArrangementManager::EnterArangment)
                                                 .Add("ArrangementMode", &ArrangementManager::ArrangementMode)
                                                 .Add("VracajNormalno", &ArrangementManager::VracajNormalno)
                                                 .AddRoutine(WardrobeNames::kIconClick, &ArrangementManager::IconClick);
    return table;
}
