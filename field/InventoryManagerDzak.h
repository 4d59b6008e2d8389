#pragma once
#include <string>

#include "base/IGameManager.h"
#include "engine/core/Behaviour.h"
#include "kitchen/ItemTable.h"

// The seed-sack inventory: sack identifier to count, saved under "_items1".
class InventoryManagerDzak : public engine::Behaviour, public IGameManager {
public:
    ManagerStatus status() const override { return status_; }
    void Startup() override;
    void OnDisable() override;

    // Reads "_items1"; an absent or empty string leaves the table as it is.
    void Load();
    // Writes the table to "_items1" and flushes the preferences; a manager that did not
    // start (and so never read the saved sacks) writes nothing.
    void Save();
    void AddItem(const std::string& name);
    void DeleteItems();
    // The sack slots given back and filled again from the table, on the supermarket's side
    // and on the field's (to be filled in with the slots).
    void HideFoodContainersSuperMarket();
    void HideFoodContainersNJiva();
    void InstantiateItem();
    void InstantiateItemNjiva();
    // Removes the sack at the table position of the plot being planted, then saves. Reached
    // as the by-name message "DestroyHrana" to "GameManagers".
    void DestroyHrana();

    const engine::MethodTable& Methods() const override;

    ItemTable& items() { return table_; }
    int moveIndex = 0;

private:
    ManagerStatus status_ = ManagerStatus::Shutdown;
    ItemTable table_;
};
