/*
 * Stores kIntCount in the preferences, then loads the bird menu, all within its Start.
 */
#include "minigames/action/bird/splash.h"

#include "base/PrefKeys.h"
#include "base/SceneIndex.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"

void splash::Start() {
    engine::PlayerPrefs::SetInt(PrefKeys::kIntCount, kIntCount);
    engine::SceneManager::LoadScene(SceneIndex::NameOf(SceneIndex::kBirdMenu));
}
