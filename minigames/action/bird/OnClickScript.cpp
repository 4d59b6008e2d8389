/*
 * Opens the exit prompt or loads a scene on a click, and opens the prompt on the back key while
 * shExit is clear.
 */
#include "minigames/action/bird/OnClickScript.h"

#include "base/PrefKeys.h"
#include "base/SceneIndex.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"

void OnClickScript::Click() {
    if (isQuit) {
        OpenPrompt();
        return;
    }
    if (Level == SceneIndex::NameOf(SceneIndex::kBirdPlay))
        engine::PlayerPrefs::SetInt(PrefKeys::kGameCount, engine::PlayerPrefs::GetInt(PrefKeys::kGameCount, 1) + 1);
    engine::SceneManager::LoadScene(Level);
}

void OnClickScript::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape) || shExit) return;
    // Set at once, so another button's Update in the same frame does not open a second prompt.
    shExit = true;
    OpenPrompt();
}

void OnClickScript::OpenPrompt() {
    if (!ExitObject) return;
    engine::GameObject* prompt = engine::GameObject::Instantiate(*ExitObject);
    prompt->transform().SetPosition({0, 0, kPromptZ});
    prompt->transform().SetRotation(engine::Quaternion::identity());
}
