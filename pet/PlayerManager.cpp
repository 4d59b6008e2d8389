#include "pet/PlayerManager.h"

#include "base/PrefKeys.h"
#include "engine/prefs/PlayerPrefs.h"
#include "pet/EatManager.h"
#include "pet/PlayManager.h"
#include "pet/WCManager.h"

using engine::PlayerPrefs;

void PlayerManager::Startup() {
    play = GetComponent<PlayManager>();
    eat = GetComponent<EatManager>();
    wc = GetComponent<WCManager>();
    AutoLoadPrefs();
    status_ = ManagerStatus::Started;
}

void PlayerManager::AutoLoadPrefs() {
    _timeOnSave = PlayerPrefs::GetInt(PrefKeys::kTimeOnSave, 0);
    if (play) play->value = PlayerPrefs::GetFloat(PrefKeys::kPlayValue, 0.f);
    if (eat) eat->value = PlayerPrefs::GetFloat(PrefKeys::kEatValue, 0.f);
    if (wc) wc->value = PlayerPrefs::GetFloat(PrefKeys::kWcValue, 0.f);
    isAwake = PlayerPrefs::GetInt(PrefKeys::kIsAwake, 0) == 1;
}
