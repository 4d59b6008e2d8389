#include "app/GameScenes.h"

#include "engine/scene/SceneManager.h"
#include "scenes/BootScene.h"
#include "scenes/HouseScene.h"
#include "scenes/ReturnScene.h"
#include "scenes/colouring/ColouringScene.h"
#include "scenes/minigames/ColourLinesScene.h"
#include "scenes/minigames/MatchThreeScene.h"
#include "scenes/minigames/RunnerScene.h"
#include "scenes/minigames/Scene2048.h"
#include "scenes/minigames/TicTacToeScene.h"

using engine::SceneManager;

void RegisterGameScenes() {
    SceneManager::Register(0, "Loading", BuildBootScene);
    SceneManager::Register(1, "MainScena", BuildHouseScene);
    SceneManager::Register(7, "LoadingMain", BuildReturnScene);
    SceneManager::Register(8, "TicTacToe", BuildTicTacToeScene);
    SceneManager::Register(9, "MatchThree", BuildMatchThreeScene);
    SceneManager::Register(10, "Bojanka", BuildColouringScene);
    SceneManager::Register(11, "LoadingBojanka", BuildColouringLoadingScene);
    SceneManager::Register(12, "Game2048", BuildScene2048);
    SceneManager::Register(16, "ColourLines", BuildColourLinesScene);
    SceneManager::Register(18, "EndlessRunner", BuildRunnerScene);
}
