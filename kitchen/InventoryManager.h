#pragma once
#include <string>

#include "base/IGameManager.h"
#include "engine/core/Behaviour.h"
#include "kitchen/ItemTable.h"

// The food inventory: how many units of each food the player owns, saved under "_items".
class InventoryManager : public engine::Behaviour, public IGameManager {
public:
    ManagerStatus status() const override { return status_; }
    void Startup() override;

    // Reads "_items"; an absent or empty string leaves the table as it is.
    void Load();
    // One unit more of that food (not saved).
    void AddItem(const std::string& name);
    // One unit less; false when the food is not held.
    bool RemoveItem(const std::string& name);
    // The supermarket's video food came back watched: one of BuyFood::GledajVideo, if the
    // catalogue has it (reached by name from the advert manager; only in the house, with
    // this manager and the catalogue started). Logs "video food not in the catalogue: <food>".
    void PayVideoFood();
    void DeleteItems();
    // The kitchen plates given back and filled again from the table (to be filled in with
    // the plates).
    void HideFoodContainers();
    void InstantiateItem();
    // Writes "_items" and flushes; a manager that did not start (and so never read the
    // saved inventory) writes nothing.
    void Save();
    const engine::MethodTable& Methods() const override;

    ItemTable& items() { return _items; }
    int _moveIndex = 0;

private:
    ManagerStatus status_ = ManagerStatus::Shutdown;
    ItemTable _items;
};
