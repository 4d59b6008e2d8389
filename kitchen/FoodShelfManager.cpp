#include "kitchen/FoodShelfManager.h"

void FoodShelfManager::Startup() {
    status_ = ManagerStatus::Started;
}
