/*
 * Starts the house's managers in a given order and waits until they all report Started. Awake gets
 * the order from the gatherer and launches StartupManagers, which calls Startup on the slots
 * within one frame and then polls their status once per frame. OnDestroy empties the static slots,
 * which would otherwise outlive the object.
 */
#include "core/Managers.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

using engine::Application;

namespace {
constexpr const char* kLogNoGatherer = "Managers: no gatherer of the house's managers; nothing starts";
}

void Managers::Awake() {
    Application::SetScreenOrientation(Application::ScreenOrientation::Portrait);
    if (!gatherer_) {
        engine::Log::Error(kLogNoGatherer);
        return;
    }
    // The gatherer has to be set before this object awakes, since it is asked for the order just
    // once, here.
    _startSequence = gatherer_(*this);
    StartCoroutine("StartupManagers");
}

engine::Routine Managers::StartupManagers() {
    // The list is static and may still hold the names of an earlier registry's run.
    startedSlots_.clear();
    countingPasses_ = 0;
    finished_ = false;
    for (const Slot& slot : _startSequence) {
        // An empty slot ends the routine here: the managers before it have been started, those
        // after it have not, and finished_ stays false.
        if (!slot.manager) throw std::runtime_error(std::string("the manager of slot ") + slot.name + " is missing");
        slot.manager->Startup();
        startedSlots_.push_back(slot.name);
    }
    co_await engine::NextFrame();

    const std::size_t numModules = _startSequence.size();
    std::size_t numReady = 0;
    while (numReady < numModules) {
        // Each pass counts afresh, so a manager that takes several frames simply adds further
        // passes; if all are ready at once, countingPasses_ ends at 1.
        numReady = 0;
        for (const Slot& slot : _startSequence)
            if (slot.manager->status() == ManagerStatus::Started) ++numReady;
        ++countingPasses_;
        co_await engine::NextFrame();
    }
    finished_ = true;
}

// Drops the pointers without deleting the managers. A slot added to the class needs its line here
// too, or it would keep pointing at a destroyed object.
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
