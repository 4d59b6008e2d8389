#include "kitchen/MixerManager.h"

void MixerManager::Startup() {
    status_ = ManagerStatus::Started;
}
