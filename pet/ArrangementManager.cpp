#include "pet/ArrangementManager.h"

void ArrangementManager::Startup() {
    bought = false;
    status_ = ManagerStatus::Started;
}
