/*
 * Puts a scene load in the method table under "LoadLevel", so a caller holding just that name can
 * open a scene.
 */
#include "minigames/action/runner/LevelLoader.h"

#include "engine/scene/SceneManager.h"

const engine::MethodTable& LevelLoader::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<LevelLoader>(Behaviour::Methods()).Add("LoadLevel", &LevelLoader::LoadLevel);
    return table;
}

void LevelLoader::LoadLevel(std::string name) { engine::SceneManager::LoadScene(name); }
