#include "kitchen/InventoryManager.h"

#include "core/PrefKeys.h"
#include "engine/prefs/PlayerPrefs.h"

using engine::PlayerPrefs;

void InventoryManager::Startup() {
    _items.Clear();
    _moveIndex = 0;
    Load();
    status_ = ManagerStatus::Started;
}

void InventoryManager::Load() { _items.Read(PlayerPrefs::GetString(PrefKeys::kItems, "")); }

void InventoryManager::AddItem(const std::string& name) { _items.Add(name); }

bool InventoryManager::RemoveItem(const std::string& name) { return _items.Remove(name); }

void InventoryManager::DeleteItems() { _items.EraseEmpty(); }

void InventoryManager::Save() {
    PlayerPrefs::SetString(PrefKeys::kItems, _items.Write());
    PlayerPrefs::Save();
}
