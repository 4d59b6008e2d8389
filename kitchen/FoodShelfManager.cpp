#include "kitchen/FoodShelfManager.h"

#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "field/InventoryManagerDzak.h"

void FoodShelfManager::Startup() {
    status_ = ManagerStatus::Started;
}

void FoodShelfManager::DestroyFoodFromCart() {}

void FoodShelfManager::GoTODzakcici() {
    if (InventoryManagerDzak* sacks = Managers::InventoryDzak) sacks->PrikaziIkonicu();
    if (Fruits) Fruits->SetActive(true);
    if (Vegetables) Vegetables->SetActive(false);
}

const engine::MethodTable& FoodShelfManager::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<FoodShelfManager>().Add("GoTODzakcici", &FoodShelfManager::GoTODzakcici);
    return table;
}
