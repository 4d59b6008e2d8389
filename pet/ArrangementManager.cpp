#include "pet/ArrangementManager.h"

#include "host/HouseMessages.h"
#include "host/ads/VideoRewards.h"

void ArrangementManager::Startup() {
    bought = false;
    status_ = ManagerStatus::Started;
}

// Marks nothing yet: the current item it marks bought and selected comes with the
// wardrobe and the arrangement modes.
void ArrangementManager::BuyWatchVideo() {
    if (!VideoRewards::Payable(VideoRewards::kMaskeOdgledao, {this})) return;
}

const engine::MethodTable& ArrangementManager::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<ArrangementManager>().Add(HouseMessages::kBuyWatchVideo, &ArrangementManager::BuyWatchVideo);
    return table;
}

void ArrangementManager::ArrangementMode(bool /*isActive*/) {}

void ArrangementManager::Close() {}
