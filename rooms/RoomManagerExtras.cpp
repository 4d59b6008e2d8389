// The room extras around the house: the rate prompt asked at each creation, the gift poll
// (they come with the room extras).
#include "rooms/RoomManager.h"

void RoomManager::RatePromptCheck() {}

engine::Routine RoomManager::CheckGift() { co_return; }
