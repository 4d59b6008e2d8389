/*
 * Overwrites the stored candy balance, whatever it was, and adds Reset to the base class's method
 * table under its name.
 */
#include "minigames/action/bird/ResetPrefs.h"

#include "base/PrefKeys.h"
#include "engine/prefs/PlayerPrefs.h"

void ResetPrefs::Reset() { engine::PlayerPrefs::SetInt(PrefKeys::kScoreCandy, kBalance); }

const engine::MethodTable& ResetPrefs::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<ResetPrefs>(Behaviour::Methods()).Add("Reset", &ResetPrefs::Reset);
    return table;
}
