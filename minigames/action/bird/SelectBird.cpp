/*
 * Stores the chosen bird under the name of the button's parent tile, then starts a routine that
 * waits before it loads the play scene.
 */
#include "minigames/action/bird/SelectBird.h"

#include "base/PrefKeys.h"
#include "base/SceneIndex.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"

void SelectBird::Click() {
    if (engine::GameObject* tile = gameObject().parent()) engine::PlayerPrefs::SetString(PrefKeys::kIzabranaPtica, tile->name());
    // SoundsOnPress() is false here, so this is the button's only sound.
    PlaySound();
    // The name must match the one added in Methods().
    StartCoroutine("LoadLater");
}

engine::Routine SelectBird::LoadLater() {
    co_await engine::Seconds(kPlayAfter);
    engine::SceneManager::LoadScene(SceneIndex::NameOf(SceneIndex::kBirdPlay));
}

const engine::MethodTable& SelectBird::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<SelectBird>(Behaviour::Methods()).AddRoutine("LoadLater", &SelectBird::LoadLater);
    return table;
}
