#pragma once
#include <string>
#include <vector>

#include "base/IGameManager.h"
#include "engine/core/Behaviour.h"

class DatabaseManager;
class CameraManager;
class PlayerManager;
class CoinManager;
class DiamantDisplay;
class LevelManager;
class InventoryManager;
class InventoryManagerDzak;
class MixerManager;
class MixerFood;
class AudioManager;
class PrefsManager;
class RoomManager;
class FoodShelfManager;
class ArrangementManager;
class WardrobeMenager;
class TimerDzak;

// The registry of the house's seventeen managers. It sits on the object "GameManagers"
// beside them; when that object is created it fills the static slots with the managers
// found there and starts them in a fixed order. The slots are emptied when the house
// scene goes away, so code that reaches an empty slot finds nothing.
//
// The slots are read by every subsystem, with the managers' classes only named here. Which
// manager goes in which slot, and the order they start in, names every manager: that is
// the game's start-up on the top floor, which hands the registry its gatherer
// (startup/HouseManagers.h).
class Managers : public engine::Behaviour {
public:
    static inline DatabaseManager* Database = nullptr;
    static inline CameraManager* CameraRooms = nullptr;
    static inline PlayerManager* Player = nullptr;
    static inline CoinManager* Coin = nullptr;
    static inline DiamantDisplay* Diamant = nullptr;
    static inline LevelManager* Level = nullptr;
    static inline InventoryManager* Inventory = nullptr;
    static inline InventoryManagerDzak* InventoryDzak = nullptr;
    static inline MixerManager* MixerManagerScript = nullptr;
    static inline MixerFood* MixerFoodScript = nullptr;
    static inline AudioManager* AudioUi = nullptr;
    static inline PrefsManager* Prefs = nullptr;
    static inline RoomManager* Room = nullptr;
    static inline FoodShelfManager* FoodShelf = nullptr;
    static inline ArrangementManager* Arrangement = nullptr;
    static inline WardrobeMenager* Wardrobe = nullptr;
    static inline TimerDzak* DzakTimer = nullptr;

    // Names of the slots whose Startup ran, in the order they ran, since the last creation.
    static const std::vector<std::string>& startedSlots() { return startedSlots_; }
    // How many counting passes the start-up routine made.
    int countingPasses() const { return countingPasses_; }
    bool startupFinished() const { return finished_; }

    // A slot of the start order: its name and its manager.
    struct Slot {
        const char* name;
        IGameManager* manager;
    };
    // Fills the slots with the managers on the registry's object and gives them in the order
    // they start. Without one the registry logs and starts nothing.
    using Gatherer = std::vector<Slot> (*)(Managers& registry);
    static void SetGatherer(Gatherer gatherer) { gatherer_ = gatherer; }

    void Awake() override;
    void OnDestroy() override;
    engine::Routine StartupManagers();
    const engine::MethodTable& Methods() const override;

private:
    static void ClearSlots();
    static inline Gatherer gatherer_ = nullptr;
    std::vector<Slot> _startSequence;
    int countingPasses_ = 0;
    bool finished_ = false;
    static inline std::vector<std::string> startedSlots_;
};
