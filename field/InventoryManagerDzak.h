#pragma once
#include <string>
#include <vector>

#include "base/IGameManager.h"
#include "engine/core/Behaviour.h"
#include "field/DzakContainer.h"
#include "kitchen/ItemTable.h"

namespace engine {
class Animator;
}

// The seed-sack inventory: sack identifier to count, saved under "_items1", shown in a row of
// sack slots (each with a picture on the supermarket's sack shelf and one on the field's
// bench). Slot i shows the i-th identifier of the table; a shown sack is one unit taken out
// of its count, so a count is the units not on display. Before a refill the shown units are
// given back (the give-backs), and the refill takes them out again.
//
// A sack whose picture cannot be loaded stays in the table: the refill logs
// "sack picture missing, kept in the inventory: <id>", leaves its unit counted and clears the
// slot, so no later give-back returns a unit that was never taken.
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
    // One unit less, not below 0; false when the sack is not held.
    bool RemoveItem(const std::string& name);
    void DeleteItems();

    // The give-backs: each slot whose field picture is set returns one unit of that sack;
    // then the field picture (on the field) or the supermarket picture is cleared.
    void HideFoodContainersNJiva();
    void HideFoodContainersSuperMarket();
    // The refills: slot i shows the i-th sack and takes its unit out, then the table is saved.
    void InstantiateItem();
    void InstantiateItemNjiva();
    void InstantiateItemKadUlazi();
    // For each slot whose picture renderers are not both on: a supermarket give-back and refill.
    void FillEmptySlots();
    // More than 3 sacks held: the go-to-field icon plays "IkonicaSuperMarket".
    void PrikaziIkonicu();
    // Takes one unit (not below 0) of the planted sack, at the table position put in
    // ClickOnNjiva::KojInventar, then saves. Reached as the by-name message "DestroyHrana" to
    // "GameManagers". Logs "DestroyHrana: no sack at position <n>" for a position off the table.
    void DestroyHrana();

    const engine::MethodTable& Methods() const override;

    // The picture path of a sack: "Textures/food/<category>/<id>".
    static std::string PicturePath(const std::string& id);

    ItemTable& items() { return _items; }

    std::vector<DzakContainer> InventoryDzak;  // the sack slots, in display order
    engine::Animator* GoToNjiva = nullptr;      // the supermarket's go-to-field icon
    engine::GameObject* _food = nullptr;        // not read
    int _moveIndex = 0;                         // the first identifier shown in slot 0
    bool _doInstantiate = false;                // not read

    static constexpr const char* kIkonicaSuperMarket = "IkonicaSuperMarket";
    static constexpr std::size_t kIconAbove = 3;

private:
    enum class Side { Both, Field, Supermarket };
    void Refill(Side side);

    ManagerStatus status_ = ManagerStatus::Shutdown;
    ItemTable _items;
};
