/*
 * Sets a level button's looks, which differ only in whether it can be pressed and which colour its
 * image takes.
 */
#include "minigames/arcade/clock/LevelUiData.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "minigames/arcade/clock/GameManagerData.h"

void LevelUiData::Look(bool enabled, bool unlocked, bool active) {
    // Done before the check below, so the button follows even without an image or colour data.
    if (button) button->SetInteractable(enabled);
    if (!levelIma || !data) return;
    // Active wins over unlocked, and neither means locked.
    levelIma->color = active ? data->colorUiActive : unlocked ? data->colorUiUnlock : data->colorUiLock;
}

void LevelUiData::LockLevel() { Look(false, false, false); }
void LevelUiData::UnLockLevel() { Look(true, true, false); }
void LevelUiData::ActiveLevel() { Look(true, false, true); }
