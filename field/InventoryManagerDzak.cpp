#include "field/InventoryManagerDzak.h"

#include "base/PrefKeys.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "field/ClickOnNjiva.h"

using engine::PlayerPrefs;

void InventoryManagerDzak::Startup() {
    table_.Clear();
    moveIndex = 0;
    Load();
    status_ = ManagerStatus::Started;
}

void InventoryManagerDzak::OnDisable() { Load(); }

void InventoryManagerDzak::Load() { table_.Read(PlayerPrefs::GetString(PrefKeys::kItems1, ""), PrefKeys::kItems1); }

void InventoryManagerDzak::Save() {
    if (status_ != ManagerStatus::Started) {
        engine::Log::Warning("InventoryManagerDzak.Save ignored: the seed-sack inventory did not start");
        return;
    }
    PlayerPrefs::SetString(PrefKeys::kItems1, table_.Write());
    PlayerPrefs::Save();
}

void InventoryManagerDzak::AddItem(const std::string& name) { table_.Add(name); }

void InventoryManagerDzak::DeleteItems() { table_.EraseEmpty(); }

void InventoryManagerDzak::HideFoodContainersSuperMarket() {}
void InventoryManagerDzak::HideFoodContainersNJiva() {}
void InventoryManagerDzak::InstantiateItem() {}
void InventoryManagerDzak::InstantiateItemNjiva() {}

void InventoryManagerDzak::DestroyHrana() {
    const auto keys = table_.Keys();
    const int index = ClickOnNjiva::KojInventar;
    if (index < 0 || index >= static_cast<int>(keys.size())) {
        engine::Log::Warning("DestroyHrana: no sack at position " + std::to_string(index));
        return;
    }
    table_.Erase(keys[static_cast<std::size_t>(index)]);
    Save();
}

const engine::MethodTable& InventoryManagerDzak::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<InventoryManagerDzak>()
            .Add("Load", &InventoryManagerDzak::Load)
            .Add("Save", &InventoryManagerDzak::Save)
            .Add("AddItem", &InventoryManagerDzak::AddItem)
            .Add("DeleteItems", &InventoryManagerDzak::DeleteItems)
            .Add("DestroyHrana", &InventoryManagerDzak::DestroyHrana);
    return table;
}
