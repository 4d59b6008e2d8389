#include "pet/WardrobeMenager.h"

#include "base/DatabaseManager.h"
#include "core/Managers.h"

void WardrobeMenager::Startup() {
    if (Managers::Database)
        eyes = Managers::Database->GetItemList(DatabaseManager::kWardrobe, DatabaseManager::kEyes);
    eyesCounter = -1;
    status_ = ManagerStatus::Started;
}

void WardrobeMenager::WardrobeMode(bool /*isActive*/) {}
