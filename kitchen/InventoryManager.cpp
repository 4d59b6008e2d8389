#include "kitchen/InventoryManager.h"

#include <algorithm>

#include "base/DatabaseManager.h"
#include "base/PrefKeys.h"
#include "core/Managers.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "host/HouseMessages.h"
#include "host/ads/VideoRewards.h"
#include "kitchen/BuyFood.h"

using engine::PlayerPrefs;

namespace {
constexpr const char* kLogUnknownFood = "video food not in the catalogue: ";

bool InCatalogue(const DatabaseManager& catalogue, const std::string& food) {
    const FoodList& foods = catalogue.allFoodList;
    return std::any_of(foods.begin(), foods.end(), [&](const auto& f) { return f && f->ID == food; });
}
} // namespace

void InventoryManager::Startup() {
    _items.Clear();
    _moveIndex = 0;
    Load();
    status_ = ManagerStatus::Started;
}

void InventoryManager::Load() { _items.Read(PlayerPrefs::GetString(PrefKeys::kItems, ""), PrefKeys::kItems); }

void InventoryManager::AddItem(const std::string& name) { _items.Add(name); }

bool InventoryManager::RemoveItem(const std::string& name) { return _items.Remove(name); }

void InventoryManager::PayVideoFood() {
    const DatabaseManager* catalogue = IfStarted(Managers::Database);
    if (!VideoRewards::Payable(VideoRewards::kHrana, {this, catalogue})) return;
    const std::string& food = BuyFood::GledajVideo;
    if (food.empty() || !InCatalogue(*catalogue, food)) return engine::Log::Info(kLogUnknownFood + food);
    AddItem(food);
}

void InventoryManager::DeleteItems() { _items.EraseEmpty(); }

void InventoryManager::HideFoodContainers() {}

void InventoryManager::InstantiateItem() {}

void InventoryManager::Save() {
    if (status_ != ManagerStatus::Started) {
        engine::Log::Warning("InventoryManager.Save ignored: the food inventory did not start");
        return;
    }
    PlayerPrefs::SetString(PrefKeys::kItems, _items.Write());
    PlayerPrefs::Save();
}

const engine::MethodTable& InventoryManager::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<InventoryManager>()
                                                 .Add("Load", &InventoryManager::Load)
                                                 .Add("AddItem", &InventoryManager::AddItem)
                                                 .Add(HouseMessages::kPayVideoFood, &InventoryManager::PayVideoFood)
                                                 .Add("RemoveItem", &InventoryManager::RemoveItem)
                                                 .Add("DeleteItems", &InventoryManager::DeleteItems)
                                                 .Add("Save", &InventoryManager::Save);
    return table;
}
