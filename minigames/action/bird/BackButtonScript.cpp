/*
 * Loads the bird menu when clicked, taking its name from SceneIndex.
 */
#include "minigames/action/bird/BackButtonScript.h"

#include "base/SceneIndex.h"
#include "engine/scene/SceneManager.h"

void BackButtonScript::Click() { engine::SceneManager::LoadScene(SceneIndex::NameOf(SceneIndex::kBirdMenu)); }
