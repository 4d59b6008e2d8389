#include "pet/ArrangementManager.h"

void ArrangementManager::Startup() {
    bought = false;
    status_ = ManagerStatus::Started;
}

// Marks nothing yet: the current item it marks bought and selected comes with the
// wardrobe and the arrangement modes.
void ArrangementManager::BuyWatchVideo() {}

const engine::MethodTable& ArrangementManager::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<ArrangementManager>().Add("BuyWatchVideo", &ArrangementManager::BuyWatchVideo);
    return table;
}
