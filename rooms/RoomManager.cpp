#include "rooms/RoomManager.h"

void RoomManager::Startup() {
    status_ = ManagerStatus::Started;
}
