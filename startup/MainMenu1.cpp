/*
 * Passes the given scene name straight to the scene manager, and lists LoadScene in the method
 * table under its string name.
 */
#include "startup/MainMenu1.h"

#include "engine/scene/SceneManager.h"

void MainMenu1::LoadScene(const std::string& name) { engine::SceneManager::LoadScene(name); }

const engine::MethodTable& MainMenu1::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<MainMenu1>().Add("LoadScene", &MainMenu1::LoadScene);
    return table;
}
