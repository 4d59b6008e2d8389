// The first-run tutorial's steps, re-entered by the restore while the tutorial runs, and the
// supermarket's entry for the tutorial's food drags (they come with the tutorial).
#include "rooms/RoomManager.h"

void RoomManager::TutorijalMainFunc() {}

void RoomManager::goToSupermarketTutorijal() {}
