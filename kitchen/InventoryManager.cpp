#include "kitchen/InventoryManager.h"

#include "core/PrefKeys.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

using engine::PlayerPrefs;

void InventoryManager::Startup() {
    _items.Clear();
    _moveIndex = 0;
    Load();
    status_ = ManagerStatus::Started;
}

void InventoryManager::Load() { _items.Read(PlayerPrefs::GetString(PrefKeys::kItems, ""), PrefKeys::kItems); }

void InventoryManager::AddItem(const std::string& name) { _items.Add(name); }

bool InventoryManager::RemoveItem(const std::string& name) { return _items.Remove(name); }

void InventoryManager::DeleteItems() { _items.EraseEmpty(); }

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
                                                 .Add("RemoveItem", &InventoryManager::RemoveItem)
                                                 .Add("DeleteItems", &InventoryManager::DeleteItems)
                                                 .Add("Save", &InventoryManager::Save);
    return table;
}
