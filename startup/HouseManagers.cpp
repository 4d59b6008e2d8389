/*
 * Finds the house's managers on the registry's object and wires the start-up hooks.
 * GatherHouseManagers writes the registry's static slots first and then returns the same pointers
 * as a named list. ConnectHouseStartup hands over function addresses, so lower folders can call
 * upwards without including the headers of what they call.
 */
#include "startup/HouseManagers.h"

#include "base/DatabaseManager.h"
#include "base/HandOver.h"
#include "core/AudioManager.h"
#include "core/CameraManager.h"
#include "core/CoinManager.h"
#include "core/DiamantDisplay.h"
#include "core/LevelManager.h"
#include "core/PrefsManager.h"
#include "field/InventoryManagerDzak.h"
#include "field/TimerDzak.h"
#include "kitchen/FoodShelfManager.h"
#include "kitchen/InventoryManager.h"
#include "kitchen/MixerFood.h"
#include "kitchen/MixerManager.h"
#include "minigames/arcade/hub/Moneyyy.h"
#include "pet/ArrangementManager.h"
#include "pet/PlayerManager.h"
#include "pet/RandomAnimation.h"
#include "pet/WardrobeMenager.h"
#include "rooms/RoomManager.h"

std::vector<Managers::Slot> GatherHouseManagers(Managers& registry) {
    Managers::Database = registry.GetComponent<DatabaseManager>();
    Managers::CameraRooms = registry.GetComponent<CameraManager>();
    Managers::Player = registry.GetComponent<PlayerManager>();
    Managers::Coin = registry.GetComponent<CoinManager>();
    Managers::Diamant = registry.GetComponent<DiamantDisplay>();
    Managers::Level = registry.GetComponent<LevelManager>();
    Managers::Inventory = registry.GetComponent<InventoryManager>();
    Managers::InventoryDzak = registry.GetComponent<InventoryManagerDzak>();
    Managers::MixerManagerScript = registry.GetComponent<MixerManager>();
    Managers::MixerFoodScript = registry.GetComponent<MixerFood>();
    Managers::AudioUi = registry.GetComponent<AudioManager>();
    Managers::Prefs = registry.GetComponent<PrefsManager>();
    Managers::Room = registry.GetComponent<RoomManager>();
    Managers::FoodShelf = registry.GetComponent<FoodShelfManager>();
    Managers::Arrangement = registry.GetComponent<ArrangementManager>();
    Managers::Wardrobe = registry.GetComponent<WardrobeMenager>();
    Managers::DzakTimer = registry.GetComponent<TimerDzak>();

    // The entries copy the slots, so the assignments above have to come first. The order here is
    // its own: Database is assigned first but listed fourth, and Prefs is assigned twelfth but
    // listed second. A component that was not found enters the list as null. A new manager needs
    // both an assignment and an entry.
    return {
        {"CameraRooms", Managers::CameraRooms},
        {"Prefs", Managers::Prefs},
        {"Player", Managers::Player},
        {"Database", Managers::Database},
        {"MixerManagerScript", Managers::MixerManagerScript},
        {"MixerFoodScript", Managers::MixerFoodScript},
        {"Coin", Managers::Coin},
        {"Diamant", Managers::Diamant},
        {"Level", Managers::Level},
        {"AudioUi", Managers::AudioUi},
        {"Inventory", Managers::Inventory},
        {"InventoryDzak", Managers::InventoryDzak},
        {"Room", Managers::Room},
        {"FoodShelf", Managers::FoodShelf},
        {"Arrangement", Managers::Arrangement},
        {"Wardrobe", Managers::Wardrobe},
        {"DzakTimer", Managers::DzakTimer},
    };
}

// This has to run before the registry gathers and before the hand-over is emptied, since both go
// through the functions set here.
void ConnectHouseStartup() {
    Managers::SetGatherer(&GatherHouseManagers);
    HandOver::SetEmptier(&Moneyyy::ClearHandOver);
    RandomAnimation::Register();
}
