#pragma once
#include <memory>
#include <string>
#include <vector>

#include "base/Item.h"
#include "engine/core/Behaviour.h"

class ArrangementManager;
namespace engine {
class Material;
class Texture2D;
}

// An item slot: a place on the pet ("wardrobe-container") or in a room ("item-container")
// that shows one item of one catalogue list, either as a copy of the item's template or as
// the item's textures on one or two materials, and remembers which item is selected under
// "<root>.<kind>.<uniqueID>._selectedItem". Browsing changes what is shown and what the
// shared item panel offers; selecting makes it the slot's item.
//
// Bad data has a defined outcome: a saved selection outside the list is taken as 0 (logged,
// and 0 is written at the next save); a slot whose list is empty shows nothing and its
// button and the arrows do nothing; an item without a template or texture shows nothing on
// the slot (logged) while the panel still offers it.
//
// Log lines: "<key>: saved selection <n> is not an item, taking 0",
// "<key>: item <n> has no template", "<key>: item <n> has no texture", the count of the
// clothes' list at each press of a clothes slot, "Ovdemove" (the free mask shown).
class InstantiateItems : public engine::Behaviour {
public:
    std::string JSONLevel0 = "wardrobe";  // the catalogue's root
    std::string JSONLevel1;               // the kind: "hats", "glasses", "eyes", "fur", "clothes", "maska"
    int uniqueID = 0;
    int defaultItem = 0;  // 1 when item 0 is the slot's default
    int _currentItem = 0;   // browsed
    int _selectedItem = 0;  // worn or placed; saved
    ItemList _items;        // the catalogue's records of the kind, shared with every reader
    bool _setMaterialOnly = false;
    bool _twoMaterials = false;
    bool NoviWC = false;  // a scene setting; read by nothing
    std::shared_ptr<engine::Material> _material, _material2;
    int BrojacOdeca = 0;  // read by nothing
    static inline bool spinnerje = false;  // cleared on creation and paging; read by nothing
    std::vector<std::shared_ptr<engine::Texture2D>> NizTexture1, NizTexture2;  // one per item
    std::vector<engine::GameObject*> templates;  // one per item, hidden

    void Awake() override;
    // Shows item `itemFromJSON` on the slot and refreshes the shared panel.
    void InstantiateItem(int itemFromJSON);
    void InstantiateSelectedItem() { InstantiateItem(_selectedItem); }
    void SaveItemsUsed();
    // The slot's own button: every slot back on its selection, then this one's next item
    // on the panel.
    void CicleItems();
    void NextItem();
    void PreviousItem();
    void SelectItem();
    std::shared_ptr<Item> getCurrentItem() const;
    void isItemBought(bool _bought);
    void InstantiateDefaultItem();
    const std::string& selectedItemKey() const { return _selectedItemPrefs; }
    engine::GameObject* shownItem() const { return _item; }
    const engine::MethodTable& Methods() const override;

private:
    bool HasItem(int index) const { return index >= 0 && index < static_cast<int>(_items.size()); }
    void PutOnSlot(int index);
    void OfferByKind();
    void ButtonsByOwnership(const Item& item);
    void PlayBrowse(bool forward);

    ArrangementManager* _arrangementManager = nullptr;
    engine::GameObject* _item = nullptr;
    engine::GameObject* _houseArrangementPanel = nullptr;
    std::string _currentItemPrefs;  // read by nothing
    std::string _selectedItemPrefs;
};
