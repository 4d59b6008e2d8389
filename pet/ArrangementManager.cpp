#include "pet/ArrangementManager.h"

void ArrangementManager::Startup() {
    bought = false;
    status_ = ManagerStatus::Started;
}

// Marks nothing yet: the current item it marks bought and selected comes with the
// wardrobe and the arrangement modes.
void ArrangementManager::BuyWatchVideo() {}
