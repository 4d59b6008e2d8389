/*
 * Sets the chapter's lock whenever the object is enabled; a level unlocked meanwhile shows at the
 * next enabling.
 */
#include "minigames/arcade/clock/ChapterControl.h"

#include "engine/core/GameObject.h"
#include "minigames/arcade/clock/GameManagerData.h"

namespace {
constexpr int kLevelsPerLock = 20;
} // namespace

void ChapterControl::OnEnable() {
    // Chapter 2 begins at 2 * 20 - 19 = 21: unlocked level 20 keeps the lock, 21 removes it.
    if (Lock && gameData) Lock->SetActive(gameData->levelUnlock < chapter * kLevelsPerLock - (kLevelsPerLock - 1));
}
