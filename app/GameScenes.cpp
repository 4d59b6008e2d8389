/*
 * Ties the scene indices to the functions that build those scenes, so the engine can start a scene
 * from its number. RegisterGameScenes first connects the house's start-up, then passes index and
 * builder pairs through the local Register helper, which looks up the name for the index in
 * SceneIndex. The builders are handed over as plain function pointers and are not called here. A
 * new scene therefore needs an index, a name that NameOf can give, and a line in this list.
 */
#include "app/GameScenes.h"

#include "base/SceneIndex.h"
#include "engine/scene/SceneManager.h"
#include "scenes/BootScene.h"
#include "scenes/ReturnScene.h"
#include "scenes/colouring/ColouringScene.h"
#include "scenes/house/HouseScene.h"
#include "scenes/minigames/BowAndArrowScene.h"
#include "scenes/minigames/BricksScene.h"
#include "scenes/minigames/CarGameScene.h"
#include "scenes/minigames/ClockJumpScene.h"
#include "scenes/minigames/ColourCircleScene.h"
#include "scenes/minigames/ColourLinesScene.h"
#include "scenes/minigames/DonutScene.h"
#include "scenes/minigames/MatchThreeScene.h"
#include "scenes/minigames/RunnerScene.h"
#include "scenes/minigames/Scene2048.h"
#include "scenes/minigames/TapAndJumpScene.h"
#include "scenes/minigames/TicTacToeScene.h"
#include "scenes/minigames/bird/BirdMenuScenes.h"
#include "scenes/minigames/bird/BirdPlayScene.h"
#include "startup/HouseManagers.h"

namespace {
// Scene `index` under its name in the scene table.
void Register(int index, void (*build)()) { engine::SceneManager::Register(index, SceneIndex::NameOf(index), build); }
} // namespace

void RegisterGameScenes() {
    ConnectHouseStartup();
    // The pairing of index and builder is stated only here, so swapping two builders would still
    // compile and open the wrong scene.
    Register(SceneIndex::kBoot, BuildBootScene);
    Register(SceneIndex::kHouse, BuildHouseScene);
    Register(SceneIndex::kColourCircle, BuildColourCircleScene);
    Register(SceneIndex::kTapAndJump, BuildTapAndJumpScene);
    Register(SceneIndex::kClockJump, BuildClockJumpScene);
    Register(SceneIndex::kBowAndArrow, BuildBowAndArrowScene);
    Register(SceneIndex::kCarGame, BuildCarGameScene);
    Register(SceneIndex::kReturn, BuildReturnScene);
    Register(SceneIndex::kTicTacToe, BuildTicTacToeScene);
    Register(SceneIndex::kMatchThree, BuildMatchThreeScene);
    Register(SceneIndex::kColouringBook, BuildColouringScene);
    Register(SceneIndex::kColouringLoading, BuildColouringLoadingScene);
    Register(SceneIndex::k2048, BuildScene2048);
    Register(SceneIndex::kBricks, BuildBricksScene);
    Register(SceneIndex::kColourLines, BuildColourLinesScene);
    Register(SceneIndex::kDonut, BuildDonutScene);
    Register(SceneIndex::kRunner, BuildRunnerScene);
    // The six registrations from here on belong to the bird game, though some of their index names
    // do not say so.
    Register(SceneIndex::kBirdMenu, BuildBirdMenuScene);
    Register(SceneIndex::kBirdPlay, BuildBirdPlayScene);
    Register(SceneIndex::kBirds, BuildBirdListScene);
    Register(SceneIndex::kShop, BuildBirdShopScene);
    Register(SceneIndex::kShopMenu, BuildBirdShopMenuScene);
    Register(SceneIndex::kSplash, BuildBirdSplashScene);
}
