#include "minigames/action/runner/StartButton.h"

#include "engine/scene/SceneManager.h"
#include "minigames/action/runner/PlayerData.h"

const engine::MethodTable& StartButton::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<StartButton>(Behaviour::Methods()).Add("StartGame", &StartButton::StartGame);
    return table;
}

void StartButton::StartGame() {
    PlayerData& p = *PlayerData::instance();
    if (p.ftueLevel != 0) return;
    p.ftueLevel = 1;
    p.Save();
    // "main" is not a scene of this game: the load is logged and nothing else happens.
    engine::SceneManager::LoadScene(kMainSceneName);
}
