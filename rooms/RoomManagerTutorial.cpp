// The first-run tutorial's steps, re-entered by the restore while the tutorial runs, and the
// supermarket's entry for the tutorial's food drags (they come with the tutorial).
#include "rooms/RoomManager.h"

void RoomManager::TutorijalMainFunc() {}

void RoomManager::Korak1() {}

// After the tutorial the food and sack drags enter the supermarket as its button does; the
// tutorial's own entry comes with the tutorial.
void RoomManager::goToSupermarketTutorijal() {
    if (TutorialDone()) goToSupermarket();
}
