#pragma once
#include <memory>
#include <string>

#include "base/IGameManager.h"
#include "engine/core/Behaviour.h"

class InstantiateItems;
namespace engine {
class Animator;
class Image;
class Sprite;
class Text;
}

// The room arrangement and the item panel that the wardrobe shares. The panel shows the item
// an item slot (InstantiateItems) browses, with its title, price, unlock level and currency
// icon, and buys it with coins or diamonds, earlier than its level through buy-now at a
// higher price, or for a watched video. Room-arrangement mode hides the player's interface
// and the kitchen food, parks the pet and shows the room's arrangement canvas.
//
// Leaving the mode while it is not on changes nothing. A purchase is whole: the payment and the bought mark are written together, and a refusal
// writes nothing. The panel's buttons and the video's reward do nothing without a slot in
// use (logged). The coin buy-now price is worked out in 64 bits and held to 32.
//
// Log lines: "Kliknuto" (a short coin buy-now opened the shop), "ZovesLiKORUTINU" (the
// mode left in the kitchen), "item panel: <operation> without an item slot".
class ArrangementManager : public engine::Behaviour, public IGameManager {
public:
    ManagerStatus status() const override { return status_; }
    void Startup() override;

    engine::GameObject* WatchVideoMaske = nullptr;  // the panel's watch-a-video button
    engine::Image* Coin = nullptr;                  // the currency icon: its sprite's name picks the currency
    std::shared_ptr<engine::Sprite> Dijamant, CoinSlika;  // named "dijamant" and "coin"
    engine::Image* BuyNowCoin = nullptr;
    engine::GameObject* FreeButton = nullptr;
    engine::Text* itemTitle = nullptr;
    engine::Text* itemUnlockLevelText = nullptr;
    engine::Text* itemPriceText = nullptr;
    engine::GameObject* buyButton = nullptr;
    engine::GameObject* selectButton = nullptr;
    engine::GameObject* levelUnlockDisplay = nullptr;
    engine::GameObject* lockImage = nullptr;
    engine::GameObject* arrangementPanel = nullptr;  // the item panel
    engine::GameObject* enterArrangementButton = nullptr;
    engine::GameObject* exitArrangementButton = nullptr;
    engine::GameObject* playerUI = nullptr;
    engine::GameObject* foodCanvas = nullptr;
    engine::GameObject* EnterWardrobeMode = nullptr;
    engine::GameObject* character = nullptr;  // the pet
    engine::GameObject* Hrana1 = nullptr;
    engine::GameObject* Hrana2 = nullptr;
    engine::GameObject* Hrana3 = nullptr;
    int CEnaNova = 0;  // read by nothing
    // 1 after a purchase on the panel, until wardrobe mode closes or a purchase is refused.
    int Buyed = 0;
    engine::Animator* ArangmentIcon = nullptr;
    // Room-arrangement mode is on; the room controller, the back key and the touches hold back.
    bool isActiveArrangment = false;
    engine::GameObject* Character = nullptr;  // read by nothing
    engine::GameObject* MiniGames = nullptr;
    int MoneyZaGore = 0;  // the shown item's catalogue price
    engine::GameObject* BuyNowPanel = nullptr;
    // The wardrobe's buy-now button, shown again when the shop closes over the dressing room.
    engine::GameObject* BuyNowButton = nullptr;
    engine::Text* TekstLevel = nullptr;
    engine::Text* PareText = nullptr;
    engine::GameObject* LivingRoomIkonice = nullptr;
    InstantiateItems* _lastInstanciateItemsUsed = nullptr;  // the slot the panel acts on
    engine::GameObject* _displayCanvas = nullptr;           // read by nothing
    engine::GameObject* _houseArrangementCanvas = nullptr;
    int _itemUnlockLevel = 0;
    int _itemPrice = 0;  // of the next purchase

    void SetDisplayText(const std::string& _title, int _price, int _unlockLevel);
    void CallNextItem();
    void CallPreviousItem();
    void SelectItem();
    void BuyItem();
    void OpenBuyNow();
    void Close();
    void GledajVideo();
    // The reward of the watch-a-video offer (reached by name from the advert manager).
    void BuyWatchVideo();

    // The arrangement icon: it plays "klikCetka", and a frame later the mode begins.
    void EnterArangment();
    engine::Routine IconClick(int unused);
    void ArrangementMode(bool isActive);
    // Every room slot back on its selected item, and saved.
    void VracajNormalno();
    void OnApplicationFocus(bool hasFocus) override;
    const engine::MethodTable& Methods() const override;

    // The diamond buy-now price of a kind's item; 0 when the table has none.
    static int BuyNowDiamonds(const std::string& kind, int index);

private:
    // The slot in use, or nullptr (logged, naming `operation`).
    InstantiateItems* Slot(const char* operation) const;
    // The common ending of a purchase.
    void Bought(InstantiateItems& slot);
    ManagerStatus status_ = ManagerStatus::Shutdown;
};
