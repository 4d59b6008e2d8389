#pragma once
#include <string>
#include <vector>

#include "base/IGameManager.h"
#include "engine/core/Behaviour.h"
#include "kitchen/FoodContainer.h"
#include "kitchen/ItemTable.h"

// The food inventory: how many units of each food the player owns, in places (ItemTable),
// saved under "_items", and shown on the kitchen plates. Each plate shows one food with its
// count; a plate that shows a food holds one unit of it outside the table, and the saved
// string counts it with the rest. The plates page through the table one food at a time
// from the page index `_moveIndex`.
//
// Every food that enters the game enters through AddItem. An identifier that differs from
// a catalogue food's only in letter case is that food, when added and when loaded.
//
// Log line: "radiNesto" (the right paging button moved the page on).
class InventoryManager : public engine::Behaviour, public IGameManager {
public:
    ManagerStatus status() const override { return status_; }
    // A new empty table at page 0, then Load.
    void Startup() override;
    // The plates-plus button and the empty plates' "0", each frame.
    void Update() override;

    // Reads "_items"; an absent or empty string leaves the table as it is.
    void Load();
    // One unit more of that food (not saved).
    void AddItem(const std::string& name);
    // One unit less; false when the food is not held. The entry stays, even at 0.
    bool RemoveItem(const std::string& name);
    // The supermarket's video food came back watched: one of BuyFood::GledajVideo, if the
    // catalogue has it, then saved (reached by name from the advert manager; only in the
    // house, with this manager and the catalogue started). Logs "video food not in the
    // catalogue: <food>".
    void PayVideoFood();
    // Removes every food whose count is 0, in table order.
    void DeleteItems();
    // Puts each shown plate's unit back into the table and empties the plate.
    void HideFoodContainers();
    // The refill: fills each empty plate from the page index on (from page 0 when the page
    // index is past the table), each plate taking one unit, then saves.
    void InstantiateItem();
    // The paging buttons: one food left or right, wrapping round, with more than two foods.
    void MoveFoodLeft();
    void MoveFoodRight();
    // Refills when a plate is empty (after a meal).
    void FillEmptySlots();
    // Writes "_items" (the plates' units counted in) and flushes; a manager that did not
    // start (and so never read the saved inventory) writes nothing.
    void Save();
    // Writes "_items" as Save does, without the flush (a purchase writes it together with
    // the balance); false, and nothing written, when the manager did not start.
    bool StoreItems();
    // The string Save writes.
    std::string SavedString() const;
    const engine::MethodTable& Methods() const override;

    // Whether plate i shows a food; the food a plate object shows ("" for none).
    bool PlateShows(std::size_t i) const;
    std::string FoodOn(const engine::GameObject* plateFood) const;

    ItemTable& items() { return _items; }

    std::vector<FoodContainer> foodContainers;
    int _moveIndex = 0;
    engine::GameObject* TanjiriPlus = nullptr;
    engine::GameObject* PrvaSlika = nullptr;
    engine::GameObject* DrugaSlika = nullptr;
    engine::GameObject* TrecaSlika = nullptr;
    engine::Text* PrviText = nullptr;
    engine::Text* DrugiText = nullptr;
    engine::Text* TreciText = nullptr;

private:
    // The catalogue food an identifier stands for (its own spelling), or the identifier.
    static std::string FoodName(const std::string& id);
    void Refill();
    ManagerStatus status_ = ManagerStatus::Shutdown;
    ItemTable _items;
};
