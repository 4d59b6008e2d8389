/*
 * Keeps the player's food in a table and shows part of it on plates. A shown plate holds one unit
 * taken out of the table, so the amount owned is the table's count plus the plates' units. Paging
 * gives those units back, moves _moveIndex, deals the plates again from the table and saves.
 * SavedString adds the plates' units to a copy of the table, so saving does not disturb what is on
 * display.
 */
#include "kitchen/InventoryManager.h"

#include <algorithm>
#include <cctype>

#include "base/Currency.h"
#include "base/DatabaseManager.h"
#include "base/ItemId.h"
#include "base/PrefKeys.h"
#include "core/Managers.h"
#include "engine/core/Log.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/TextureLibrary.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "host/HouseMessages.h"
#include "host/ads/VideoRewards.h"
#include "kitchen/BuyFood.h"
#include "kitchen/FoodPicture.h"

using engine::GameObject;
using engine::PlayerPrefs;

namespace {
constexpr const char* kLogUnknownFood = "video food not in the catalogue: ";
constexpr const char* kLogPagedOn = "radiNesto";
constexpr const char* kEmptyCount = "0";

// Needs the exact id, unlike FoodName, which also accepts a difference in case.
bool InCatalogue(const DatabaseManager& catalogue, const std::string& food) {
    const FoodList& foods = catalogue.allFoodList;
    return std::any_of(foods.begin(), foods.end(), [&](const auto& f) { return f && f->ID == food; });
}

// Taking the characters as unsigned char keeps tolower defined for bytes above 127.
bool SameLetters(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}


void SetText(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}
} // namespace

void InventoryManager::Startup() {
    _items.Clear();
    _moveIndex = 0;
    Load();
    // Set last: until then StoreItems refuses to write, so a half-loaded table cannot replace the
    // saved one.
    status_ = ManagerStatus::Started;
}

// Sets the count of a plate without food to "0" and shows TanjiriPlus exactly while none of the
// three plates shows food.
void InventoryManager::Update() {
    const std::pair<GameObject*, engine::Text*> plates[] = {{PrvaSlika, PrviText}, {DrugaSlika, DrugiText},
                                                            {TrecaSlika, TreciText}};
    bool anyShown = false;
    for (const auto& [food, text] : plates) {
        if (FoodPicture::Shows(food)) {
            anyShown = true;
        } else {
            SetText(text, kEmptyCount);
        }
    }
    // Equal values mean the wrong state: with a plate showing and the object active, both are true
    // and it is switched off.
    if (TanjiriPlus && TanjiriPlus->activeSelf() == anyShown) TanjiriPlus->SetActive(!anyShown);
}

// Maps an id to the catalogue's spelling. The exact match is tried first, so it wins over an entry
// that differs just in case; an unknown id comes back unchanged.
std::string InventoryManager::FoodName(const std::string& id) {
    const DatabaseManager* catalogue = IfStarted(Managers::Database);
    if (!catalogue) return id;
    const FoodList& foods = catalogue->allFoodList;
    if (std::any_of(foods.begin(), foods.end(), [&](const auto& f) { return f && f->ID == id; })) return id;
    const auto it = std::find_if(foods.begin(), foods.end(), [&](const auto& f) { return f && SameLetters(f->ID, id); });
    return it == foods.end() ? id : (*it)->ID;
}

void InventoryManager::Load() {
    _items.Read(PlayerPrefs::GetString(PrefKeys::kItems, ""), PrefKeys::kItems, &InventoryManager::FoodName);
}

void InventoryManager::AddItem(const std::string& name) { _items.Add(FoodName(name)); }

// Takes the name as given, without FoodName; Refill passes keys straight from the table.
bool InventoryManager::RemoveItem(const std::string& name) { return _items.Remove(name); }

void InventoryManager::PayVideoFood() {
    const DatabaseManager* catalogue = IfStarted(Managers::Database);
    // The catalogue is dereferenced below, so this check has to turn away a null one.
    if (!VideoRewards::Payable(VideoRewards::kHrana, {this, catalogue})) return;
    const std::string& food = BuyFood::GledajVideo;
    if (food.empty() || !InCatalogue(*catalogue, food)) return engine::Log::Info(kLogUnknownFood + food);
    AddItem(food);
    // Saved at once, so the paid unit does not wait for the next paging. It goes to the table, not
    // onto a plate.
    Save();
}

void InventoryManager::DeleteItems() { _items.EraseEmpty(); }

bool InventoryManager::PlateShows(std::size_t i) const {
    return i < foodContainers.size() && FoodPicture::Shows(foodContainers[i].container);
}

// Gives the plate's last food even after its mesh was hidden, since hiding does not clear it; an
// object that is no plate gives "".
std::string InventoryManager::FoodOn(const GameObject* plateFood) const {
    for (const FoodContainer& plate : foodContainers)
        if (plate.container == plateFood) return plate.food;
    return {};
}

// Gives each shown plate's unit back to the table and hides it. Hidden plates are skipped, so a
// second call adds nothing twice.
void InventoryManager::HideFoodContainers() {
    for (std::size_t i = 0; i < foodContainers.size(); ++i) {
        if (!PlateShows(i)) continue;
        AddItem(foodContainers[i].food);
        FoodPicture::Show(foodContainers[i].container, false);
    }
}

void InventoryManager::Refill() {
    // A copy of the ids, because RemoveItem changes the table inside the loop.
    const std::vector<std::string> ids = _items.Keys();
    const std::size_t n = ids.size();
    // Owned food must show on some plate: a page index the table has shrunk under starts over.
    const std::size_t page = _moveIndex < 0 || static_cast<std::size_t>(_moveIndex) >= n ? 0 : _moveIndex;
    // Plate i takes entry page + i: with five foods, three plates and page 2 they get entries 2, 3
    // and 4. Plates past the last entry are left alone.
    for (std::size_t i = 0; i + page < n && i < foodContainers.size(); ++i) {
        FoodContainer& plate = foodContainers[i];
        const std::string& id = ids[i + page];
        // A plate still showing food already holds a unit; refilling it would lose that unit.
        if (PlateShows(i)) continue;
        FoodPicture::Set(plate.container, FoodPicture::Path(ItemId::Category(id), id));
        // Read before RemoveItem, so the label includes the plate's own unit: with 4 owned it
        // reads 4, the table keeps 3, and SavedString makes it 4 again.
        const int count = _items.Count(id);
        if (count > 0) FoodPicture::Show(plate.container, true);
        SetText(plate.count, std::to_string(count));
        plate.food = id;
        RemoveItem(id);
    }
}

void InventoryManager::InstantiateItem() {
    Refill();
    Save();
}

// Units go back and empty entries are dropped first, so n counts the foods really owned.
void InventoryManager::MoveFoodLeft() {
    HideFoodContainers();
    DeleteItems();
    const int n = static_cast<int>(_items.size());
    const int m = static_cast<int>(foodContainers.size());
    // With five foods and three plates, index 0 goes to 2, the last full page, and 2 goes to 1.
    // Two foods or fewer do not page. A negative result makes Refill start at the first entry.
    if (n > 2) _moveIndex = _moveIndex <= 0 ? n - m : _moveIndex - 1;
    InstantiateItem();
}

void InventoryManager::MoveFoodRight() {
    HideFoodContainers();
    const int n = static_cast<int>(_items.size());
    const int m = static_cast<int>(foodContainers.size());
    if (n > 2) {
        // With five foods and three plates the index runs 0, 1, 2 and then back to 0.
        if (_moveIndex < n - m) {
            ++_moveIndex;
            engine::Log::Info(kLogPagedOn);
        } else {
            _moveIndex = 0;
        }
    }
    InstantiateItem();
}

// One empty plate makes all of them give back their units and be dealt again, which closes gaps.
// The test is repeated for each plate, so those filled by an earlier round are passed over.
void InventoryManager::FillEmptySlots() {
    for (std::size_t i = 0; i < foodContainers.size(); ++i) {
        if (PlateShows(i)) continue;
        HideFoodContainers();
        DeleteItems();
        InstantiateItem();
    }
}

std::string InventoryManager::SavedString() const {
    // The plates' units go with the rest; a plate whose food left the table keeps its unit.
    std::vector<ItemTable::Entry> entries = _items.Entries();
    for (std::size_t i = 0; i < foodContainers.size(); ++i) {
        if (!PlateShows(i)) continue;
        const std::string& food = foodContainers[i].food;
        auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.id == food; });
        // The new entry starts at 0 and gets the plate's unit below. insert's result is used
        // because growing the vector invalidates the old iterator.
        if (it == entries.end()) it = entries.insert(entries.end(), ItemTable::Entry{food, 0});
        it->count = Currency::Add(it->count, 1);
    }
    return ItemTable::Write(entries);
}

// Puts the string into the preferences without saving them; Save does that when this returns true.
// Before Startup has finished it writes nothing, which protects the stored items.
bool InventoryManager::StoreItems() {
    if (status_ != ManagerStatus::Started) {
        engine::Log::Warning("InventoryManager.Save ignored: the food inventory did not start");
        return false;
    }
    PlayerPrefs::SetString(PrefKeys::kItems, SavedString());
    return true;
}

void InventoryManager::Save() {
    if (StoreItems()) PlayerPrefs::Save();
}

// PayVideoFood is registered under the HouseMessages constant, the others under their own names.
const engine::MethodTable& InventoryManager::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<InventoryManager>()
                                                 .Add("Load", &InventoryManager::Load)
                                                 .Add("AddItem", &InventoryManager::AddItem)
                                                 .Add(HouseMessages::kPayVideoFood, &InventoryManager::PayVideoFood)
                                                 .Add("RemoveItem", &InventoryManager::RemoveItem)
                                                 .Add("DeleteItems", &InventoryManager::DeleteItems)
                                                 .Add("HideFoodContainers", &InventoryManager::HideFoodContainers)
                                                 .Add("InstantiateItem", &InventoryManager::InstantiateItem)
                                                 .Add("MoveFoodLeft", &InventoryManager::MoveFoodLeft)
                                                 .Add("MoveFoodRight", &InventoryManager::MoveFoodRight)
                                                 .Add("FillEmptySlots", &InventoryManager::FillEmptySlots)
                                                 .Add("Save", &InventoryManager::Save);
    return table;
}
