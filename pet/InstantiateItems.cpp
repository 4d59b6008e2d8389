/*
 * Shows one item of a kind at a time, as a copied object or as textures, and keeps the panel's
 * text, currency icon and buttons in step with it. Awake loads the list and the saved choice;
 * browsing moves _currentItem and then calls InstantiateItem, which puts the item on and updates
 * the panel. _selectedItem is separate: SelectItem copies the browsed index into it and
 * SaveItemsUsed stores it, so browsing alone saves nothing. An item's index also picks its
 * template or textures, so those lists must keep the order of the items.
 */
#include "pet/InstantiateItems.h"

#include "base/DatabaseManager.h"
#include "base/PrefKeys.h"
#include "core/LevelManager.h"
#include "core/Managers.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/gfx/Material.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "host/ads/adsKovo.h"
#include "pet/ArrangementManager.h"
#include "pet/PetView.h"
#include "pet/PlayerManager.h"
#include "pet/WardrobeMenager.h"
#include "pet/WardrobeNames.h"
#include "rooms/RoomManager.h"

using engine::GameObject;
using PetView::Show;
using engine::PlayerPrefs;

namespace {

engine::Animator* PetAnimator() { return Managers::Player ? Managers::Player->anim : nullptr; }

// The pet plays `state`, unless `onlyIfNotPlaying` and it is in that state already.
void PetPlays(const char* state, bool onlyIfNotPlaying) {
    engine::Animator* anim = PetAnimator();
    if (!anim || (onlyIfNotPlaying && anim->IsInState(state))) return;
    anim->Play(state);
}

bool Contains(std::initializer_list<int> indices, int i) {
    for (int n : indices)
        if (n == i) return true;
    return false;
}

// How a kind's items are offered: the indices a watched video can buy (while one is ready),
// the indices priced in diamonds, and whether the kind sets the currency icon at all.
struct KindOffer {
    const char* kind;
    std::initializer_list<int> video;
    std::initializer_list<int> diamonds;
};
// As the first entry of a video list it stands for every index except 0.
constexpr int kAllButZero = -1;
// The numbers are positions in the item list, so reordering the items means changing them here
// too. Hats 1 and 2 can be had for a video, for example, and hats 14, 20 and 21 show the diamond
// icon.
const KindOffer kOffers[] = {
    {DatabaseManager::kHats, {1, 2}, {14, 20, 21}},
    {DatabaseManager::kGlasses, {}, {4, 5, 6}},
    {DatabaseManager::kClothes, {1, 2}, {13, 15, 17}},
    {DatabaseManager::kFur, {}, {3, 4}},
    {DatabaseManager::kEyes, {}, {}},
    {DatabaseManager::kMaska, {kAllButZero}, {}},
};

} // namespace

void InstantiateItems::Awake() {
    spinnerje = false;
    // The key joins both list names and the slot's id, so two slots of the same kind with
    // different ids remember separate choices.
    _selectedItemPrefs = JSONLevel0 + "." + JSONLevel1 + "." + std::to_string(uniqueID) + WardrobeNames::kSelectedKeySuffix;
    _currentItem = _selectedItem = PlayerPrefs::GetInt(_selectedItemPrefs, 0);
    _arrangementManager = Managers::Arrangement;
    if (_arrangementManager) {
        _houseArrangementPanel = _arrangementManager->arrangementPanel;
        Show(_houseArrangementPanel, false);
    }
    if (Managers::Database) _items = Managers::Database->GetItemList(JSONLevel0, JSONLevel1);
    // Index 0 is not tested because it is the fallback itself, even when the list is empty.
    if (_selectedItem != 0 && !HasItem(_selectedItem)) {
        engine::Log::Warning(_selectedItemPrefs + ": saved selection " + std::to_string(_selectedItem) +
                             " is not an item, taking 0");
        _currentItem = _selectedItem = 0;
    }
    if (PetView::TutorialDone()) {
        InstantiateItem(_selectedItem);
    } else {
        // During the tutorial nothing is put on; the choice is only written, which also creates
        // the key if it was missing.
        PlayerPrefs::SetInt(_selectedItemPrefs, _selectedItem);
        PlayerPrefs::Save();
    }
}

// Puts item `i` on show in one of two ways: a material-only slot changes textures, another slot
// replaces its children with a copy of the template.
void InstantiateItems::PutOnSlot(int i) {
    const auto index = static_cast<std::size_t>(i);
    if (_setMaterialOnly) {
        const auto& first = _twoMaterials ? NizTexture2 : NizTexture1;
        // With two materials the item needs a texture in both lists; if either lacks one, the
        // warning is logged and the assignment below still runs.
        const bool present = index < first.size() && first[index] && (!_twoMaterials || (index < NizTexture1.size() && NizTexture1[index]));
        if (!present) engine::Log::Warning(_selectedItemPrefs + ": item " + std::to_string(i) + " has no texture");
        // An index past the end gives null, so the material does not keep the previous item's
        // texture.
        auto texture = [&](const auto& list) { return index < list.size() ? list[index] : nullptr; };
        if (_twoMaterials) {
            // The lists are crossed: the first material takes NizTexture2 and the second
            // NizTexture1. With a single material, the first takes NizTexture1.
            if (_material) _material->mainTexture = texture(NizTexture2);
            if (_material2) _material2->mainTexture = texture(NizTexture1);
        } else if (_material) {
            _material->mainTexture = texture(NizTexture1);
        }
        return;
    }
    // The old copy goes before the new template is looked up, so an item without a template leaves
    // the slot empty and _item null.
    for (const auto& child : gameObject().children()) GameObject::Destroy(child.get());
    _item = nullptr;
    GameObject* original = index < templates.size() ? templates[index] : nullptr;
    if (!original) {
        engine::Log::Warning(_selectedItemPrefs + ": item " + std::to_string(i) + " has no template");
        return;
    }
    // Under the slot with the template's own local place, turn and size.
    _item = GameObject::Instantiate(*original, &gameObject());
    _item->SetActive(true);  // the templates themselves stay hidden
}

// Shows an item without moving _currentItem. OfferByKind looks at _currentItem and not at this
// argument, so the browsing methods move it before they call.
void InstantiateItems::InstantiateItem(int itemFromJSON) {
    if (!HasItem(itemFromJSON)) return;
    PutOnSlot(itemFromJSON);
    const Item& item = *_items[static_cast<std::size_t>(itemFromJSON)];
    // Without a panel the item is still put on; only the text and buttons are left out.
    if (!_arrangementManager) return;
    _arrangementManager->SetDisplayText(item.Title, item.Price, item.LevelUnlock);
    OfferByKind();
    // Runs after the offer and so has the last word on the select and buy buttons. A video button
    // shown by the offer remains only if the item is not bought.
    ButtonsByOwnership(item);
}

void InstantiateItems::OfferByKind() {
    ArrangementManager& panel = *_arrangementManager;
    const bool mask = JSONLevel1 == DatabaseManager::kMaska;
    // Cleared first so that the button does not linger from the item shown before. For masks the
    // branches below set it, and PlayBrowse hides it at index 0.
    if (!mask) Show(panel.WatchVideoMaske, false);
    for (const KindOffer& offer : kOffers) {
        if (JSONLevel1 != offer.kind) continue;
        // The size test must come first, since an empty list has no first entry to read. Hat 2
        // qualifies by its list, a mask from index 1 on, and glasses never.
        const bool videoItem = offer.video.size() && (*offer.video.begin() == kAllButZero ? _currentItem != 0
                                                                                           : Contains(offer.video, _currentItem));
        // While no video is ready neither branch runs, and the select and buy buttons are left to
        // ButtonsByOwnership.
        if (adsKovo::IMA_rewardVideo && videoItem) {
            Show(panel.selectButton, false);
            Show(panel.buyButton, false);
            Show(panel.WatchVideoMaske, true);
        } else if (adsKovo::IMA_rewardVideo && mask) {
            engine::Log::Info(WardrobeNames::kLogMaskZero);
            Show(panel.selectButton, true);
            Show(panel.buyButton, false);
            Show(panel.WatchVideoMaske, false);
        }
        // Glasses 5 get the diamond icon and glasses 2 the coin; a kind without a row never gets
        // here and leaves the icon as it was.
        if (panel.Coin) panel.Coin->sprite = Contains(offer.diamonds, _currentItem) ? panel.Dijamant : panel.CoinSlika;
        return;
    }
}

void InstantiateItems::ButtonsByOwnership(const Item& item) {
    ArrangementManager& panel = *_arrangementManager;
    if (item.Bought) {
        for (GameObject* o : {panel.buyButton, panel.levelUnlockDisplay, panel.BuyNowButton, panel.WatchVideoMaske}) Show(o, false);
        Show(panel.selectButton, true);
        return;
    }
    for (GameObject* o : {panel.buyButton, panel.levelUnlockDisplay, panel.BuyNowButton}) Show(o, true);
    Show(panel.selectButton, false);
    const int level = Managers::Level ? Managers::Level->level() : 0;
    // At level 7 an item with unlock level 5 loses the buy-now button, while one with unlock level
    // 9 keeps it. Without a level manager the level counts as 0.
    if (level >= item.LevelUnlock) {
        Show(panel.BuyNowButton, false);
        Show(panel.FreeButton, false);
    }
}

void InstantiateItems::SaveItemsUsed() {
    // Stores the selected index, not the browsed one, so SelectItem has to run first if the item
    // on show is to be kept.
    PlayerPrefs::SetInt(_selectedItemPrefs, _selectedItem);
    PlayerPrefs::Save();
}

// Steps forward as NextItem does, but also calls VracajNormalno on both managers, plays the room's
// sound, opens the panel and records this slot there as the last one used.
void InstantiateItems::CicleItems() {
    if (_items.empty()) return;
    if (Managers::Arrangement) Managers::Arrangement->VracajNormalno();
    if (Managers::Wardrobe) Managers::Wardrobe->VracajNormalno();
    _currentItem = HasItem(_currentItem + 1) ? _currentItem + 1 : 0;
    if (JSONLevel1 == DatabaseManager::kClothes) {
        engine::Log::Info(std::to_string(_items.size()));
        PetPlays(WardrobeNames::kPresvlacenjeStrelica, true);
    } else if (JSONLevel1 == DatabaseManager::kFur) {
        PetPlays(WardrobeNames::kPresvlacenjeStrelica, true);
    } else if (JSONLevel1 == DatabaseManager::kEyes || JSONLevel1 == DatabaseManager::kHats) {
        PetPlays(WardrobeNames::kKapeAsset, false);
    } else if (JSONLevel1 == DatabaseManager::kGlasses) {
        spinnerje = false;
        PetPlays(WardrobeNames::kKapeAsset, false);
    }
    if (Managers::Room && Managers::Room->GlobalAudioSource && Managers::Room->NexTRoom)
        Managers::Room->GlobalAudioSource->PlayOneShot(Managers::Room->NexTRoom);
    InstantiateItem(_currentItem);
    Show(_houseArrangementPanel, true);
    if (_arrangementManager) _arrangementManager->_lastInstanciateItemsUsed = this;
}

// Called after _currentItem has moved, because the mask branch tests the new index.
void InstantiateItems::PlayBrowse(bool forward) {
    const std::string& kind = JSONLevel1;
    if (kind == DatabaseManager::kClothes || kind == DatabaseManager::kFur) {
        spinnerje = false;
        // Going forward leaves the state alone if the pet is already in it; going back plays it in
        // any case.
        PetPlays(WardrobeNames::kPresvlacenjeStrelica, forward);
    } else if (kind == DatabaseManager::kEyes || kind == DatabaseManager::kHats || kind == DatabaseManager::kGlasses) {
        spinnerje = false;
        PetPlays(WardrobeNames::kKapeAsset, false);
    } else if (kind != DatabaseManager::kMaska) {
        spinnerje = false;
    } else if (_currentItem == 0 && _arrangementManager) {
        Show(_arrangementManager->WatchVideoMaske, false);
    }
}

void InstantiateItems::NextItem() {
    if (_items.empty()) return;
    // Wraps at the end: with five items, 3 goes to 4 and 4 goes to 0.
    _currentItem = HasItem(_currentItem + 1) ? _currentItem + 1 : 0;
    PlayBrowse(true);
    InstantiateItem(_currentItem);
}

void InstantiateItems::PreviousItem() {
    if (_items.empty()) return;
    // Wraps at the start: with five items, 3 goes to 2 and 0 goes to 4. The empty list was ruled
    // out above, so the last index is at least 0.
    _currentItem = _currentItem > 0 && HasItem(_currentItem - 1) ? _currentItem - 1 : static_cast<int>(_items.size()) - 1;
    PlayBrowse(false);
    InstantiateItem(_currentItem);
}

void InstantiateItems::SelectItem() {
    if (!HasItem(_currentItem)) return;
    // This changes memory only; the choice reaches the preferences through SaveItemsUsed.
    _selectedItem = _currentItem;
    _items[static_cast<std::size_t>(_currentItem)]->Selected = true;
}

std::shared_ptr<Item> InstantiateItems::getCurrentItem() const {
    // Null when the browsed index is not an item, as with an empty list, so callers must test the
    // result.
    return HasItem(_currentItem) ? _items[static_cast<std::size_t>(_currentItem)] : nullptr;
}

// Sets the flag on the browsed item and answers nothing, despite its name. The buttons keep their
// state until InstantiateItem runs again.
void InstantiateItems::isItemBought(bool _bought) {
    if (auto item = getCurrentItem()) item->Bought = _bought;
}

// Works only when defaultItem is 1: shows item 0 and makes it the choice, without saving it or
// moving _currentItem.
void InstantiateItems::InstantiateDefaultItem() {
    if (defaultItem != 1) return;
    InstantiateItem(0);
    _selectedItem = 0;
}

const engine::MethodTable& InstantiateItems::Methods() const {
    // Built once, on the first call. The strings are what callers by name must use, so renaming a
    // method here means changing those calls too.
    static const engine::MethodTable table = engine::MethodTable::Of<InstantiateItems>(Behaviour::Methods())
                                                 .Add("InstantiateItem", &InstantiateItems::InstantiateItem)
                                                 .Add("InstantiateSelectedItem", &InstantiateItems::InstantiateSelectedItem)
                                                 .Add("SaveItemsUsed", &InstantiateItems::SaveItemsUsed)
                                                 .Add("CicleItems", &InstantiateItems::CicleItems)
                                                 .Add("NextItem", &InstantiateItems::NextItem)
                                                 .Add("PreviousItem", &InstantiateItems::PreviousItem)
                                                 .Add("SelectItem", &InstantiateItems::SelectItem)
                                                 .Add("InstantiateDefaultItem", &InstantiateItems::InstantiateDefaultItem);
    return table;
}
