#include "kitchen/FoodShelfManager.h"

void FoodShelfManager::Startup() {
    status_ = ManagerStatus::Started;
}

void FoodShelfManager::DestroyFoodFromCart() {}
