/*
 * Gathers the house's managers into static slots, starts them in a fixed order and waits until all
 * of them report Started. Awake fills the slots and the sequence, and the StartupManagers
 * coroutine walks that sequence. A filled slot shows only that the component was found; finished_
 * turns true once the wait is over. OnDestroy empties the slots, because static pointers would
 * outlive the objects they point to.
 */
#include "core/Managers.h"

#include <stdexcept>

#include "base/DatabaseManager.h"
#include "base/HandOver.h"
#include "core/AudioManager.h"
#include "core/CameraManager.h"
#include "core/CoinManager.h"
#include "core/DiamantDisplay.h"
#include "core/LevelManager.h"
#include "core/PrefsManager.h"
#include "engine/platform/Application.h"
#include "field/InventoryManagerDzak.h"
#include "field/TimerDzak.h"
#include "kitchen/FoodShelfManager.h"
#include "kitchen/InventoryManager.h"
#include "kitchen/MixerFood.h"
#include "kitchen/MixerManager.h"
#include "minigames/arcade/hub/Moneyyy.h"
#include "pet/ArrangementManager.h"
#include "pet/PlayerManager.h"
#include "pet/WardrobeMenager.h"
#include "rooms/RoomManager.h"

using engine::Application;

void Managers::Awake() {
    Application::SetScreenOrientation(Application::ScreenOrientation::Portrait);
    // The coin manager empties the mini-games' hand-over when it starts; only the hub knows
    // every game's counters.
    HandOver::SetEmptier(&Moneyyy::ClearHandOver);

    // The slots are filled before the coroutine starts, so a manager's Startup can already reach
    // the others through them, including those that start later.
    Database = GetComponent<DatabaseManager>();
    CameraRooms = GetComponent<CameraManager>();
    Player = GetComponent<PlayerManager>();
    Coin = GetComponent<CoinManager>();
    Diamant = GetComponent<DiamantDisplay>();
    Level = GetComponent<LevelManager>();
    Inventory = GetComponent<InventoryManager>();
    InventoryDzak = GetComponent<InventoryManagerDzak>();
    MixerManagerScript = GetComponent<MixerManager>();
    MixerFoodScript = GetComponent<MixerFood>();
    AudioUi = GetComponent<AudioManager>();
    Prefs = GetComponent<PrefsManager>();
    Room = GetComponent<RoomManager>();
    FoodShelf = GetComponent<FoodShelfManager>();
    Arrangement = GetComponent<ArrangementManager>();
    Wardrobe = GetComponent<WardrobeMenager>();
    DzakTimer = GetComponent<TimerDzak>();

    // This order, not that of the assignments above, decides who starts first: CameraRooms, then
    // Prefs, Player and Database.
    _startSequence = {
        {"CameraRooms", CameraRooms},
        {"Prefs", Prefs},
        {"Player", Player},
        {"Database", Database},
        {"MixerManagerScript", MixerManagerScript},
        {"MixerFoodScript", MixerFoodScript},
        {"Coin", Coin},
        {"Diamant", Diamant},
        {"Level", Level},
        {"AudioUi", AudioUi},
        {"Inventory", Inventory},
        {"InventoryDzak", InventoryDzak},
        {"Room", Room},
        {"FoodShelf", FoodShelf},
        {"Arrangement", Arrangement},
        {"Wardrobe", Wardrobe},
        {"DzakTimer", DzakTimer},
    };
    StartCoroutine("StartupManagers");
}

engine::Routine Managers::StartupManagers() {
    startedSlots_.clear();
    countingPasses_ = 0;
    finished_ = false;
    // Startup is called on one manager after another without waiting in between, so an earlier
    // manager may not be Started yet when a later one begins. An empty slot throws with its name,
    // after the managers before it have already been started.
    for (const Slot& slot : _startSequence) {
        if (!slot.manager) throw std::runtime_error(std::string("the manager of slot ") + slot.name + " is missing");
        slot.manager->Startup();
        startedSlots_.push_back(slot.name);
    }
    co_await engine::NextFrame();

    const std::size_t numModules = _startSequence.size();
    std::size_t numReady = 0;
    while (numReady < numModules) {
        // The count begins again on each pass. If it were kept, 10 ready managers out of 17 would
        // count as 20 after two passes and end the wait too early.
        numReady = 0;
        for (const Slot& slot : _startSequence)
            if (slot.manager->status() == ManagerStatus::Started) ++numReady;
        ++countingPasses_;
        co_await engine::NextFrame();
    }
    finished_ = true;
}

// A new slot needs a line here as well as in Awake.
void Managers::ClearSlots() {
    Database = nullptr;
    CameraRooms = nullptr;
    Player = nullptr;
    Coin = nullptr;
    Diamant = nullptr;
    Level = nullptr;
    Inventory = nullptr;
    InventoryDzak = nullptr;
    MixerManagerScript = nullptr;
    MixerFoodScript = nullptr;
    AudioUi = nullptr;
    Prefs = nullptr;
    Room = nullptr;
    FoodShelf = nullptr;
    Arrangement = nullptr;
    Wardrobe = nullptr;
    DzakTimer = nullptr;
}

// The managers go with the house scene; nothing may reach them afterwards.
void Managers::OnDestroy() { ClearSlots(); }

const engine::MethodTable& Managers::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<Managers>().AddRoutine("StartupManagers", &Managers::StartupManagers);
    return table;
}
