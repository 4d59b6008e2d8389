/*
 * Reads and writes booleans as integers in PlayerPrefs. Setting a value does not flush it;
 * SavePrefs does so on request and OnApplicationFocus when the app loses focus. Startup has
 * nothing to prepare and reports Started at once.
 */
#include "core/PrefsManager.h"

#include "engine/prefs/PlayerPrefs.h"

using engine::PlayerPrefs;

void PrefsManager::Startup() { status_ = ManagerStatus::Started; }

// A stored 1 alone reads as true; a stored 2, for instance, gives false.
bool PrefsManager::GetBool(const std::string& key) const { return PlayerPrefs::GetInt(key) == StorageTrue; }

bool PrefsManager::GetBool(const std::string& key, bool defaultValue) const {
    // The default is turned into 0 or 1 first, so that it passes the same comparison as a stored
    // value.
    return PlayerPrefs::GetInt(key, defaultValue ? StorageTrue : StorageFalse) == StorageTrue;
}

void PrefsManager::SetBool(const std::string& key, bool value) { PlayerPrefs::SetInt(key, value ? StorageTrue : StorageFalse); }

void PrefsManager::SavePrefs() { PlayerPrefs::Save(); }

void PrefsManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) PlayerPrefs::Save();
}

// Of the wrapper's operations only the flush takes what a by-name call can carry.
const engine::MethodTable& PrefsManager::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<PrefsManager>().Add("SavePrefs", &PrefsManager::SavePrefs);
    return table;
}
