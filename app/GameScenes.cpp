#include "app/GameScenes.h"

#include "engine/scene/SceneManager.h"
#include "scenes/BootScene.h"
#include "scenes/HouseScene.h"
#include "scenes/ReturnScene.h"

using engine::SceneManager;

void RegisterGameScenes() {
    SceneManager::Register(0, "Loading", BuildBootScene);
    SceneManager::Register(1, "MainScena", BuildHouseScene);
    SceneManager::Register(7, "LoadingMain", BuildReturnScene);
}
