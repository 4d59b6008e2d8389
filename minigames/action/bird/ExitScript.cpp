/*
 * Closes the prompt, which is this button's parent, or loads the return scene.
 */
#include "minigames/action/bird/ExitScript.h"

#include "base/SceneIndex.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "minigames/action/bird/OnClickScript.h"

void ExitScript::Click() {
    if (BoolNo) {
        if (engine::GameObject* prompt = gameObject().parent()) engine::GameObject::Destroy(prompt);
    } else {
        Show(normal);
        engine::SceneManager::LoadScene(SceneIndex::kReturn);
    }
    // Cleared on both ways out, since the set flag keeps OnClickScript from answering the back
    // key.
    OnClickScript::shExit = false;
}
