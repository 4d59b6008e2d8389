/*
 * Grows the course upward as the ball climbs. Start looks the ball up by its tag, and Update
 * compares its height with the height at the last spawn before calling createNewGroup. Without a
 * ball nothing is spawned.
 */
#include "minigames/arcade/tapjump/GameController.h"

#include "base/SceneIndex.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/util/Random.h"
#include "minigames/arcade/hub/GameOverPattern.h"
#include "minigames/arcade/tapjump/playerController.h"

void GameController::Start() {
    engine::GameObject* ball = engine::GameObject::FindWithTag(playerController::kTag);
    playerTransform = ball ? &ball->transform() : nullptr;
    engine::Camera* camera = engine::Camera::main();
    if (camera && !colors.empty())
        camera->backgroundColor = colors[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(colors.size()) - 1))];
}

void GameController::Update() {
    if (!playerTransform) return;
    const float y = playerTransform->position().y;
    // The reference is the real height at the last spawn: a group made at 6.2 puts the next one
    // above 12.2. Falling leaves it alone, so climbing the same stretch again adds no bars.
    if (y - lastPlayerPosition <= kClimbPerGroup) return;
    createNewGroup();
    lastPlayerPosition = y;
}

void GameController::createNewGroup() {
    if (!barGroup) return;
    engine::GameObject* group = engine::GameObject::Instantiate(*barGroup);
    // The height comes from the group's number, not from the ball: with a distance of 5 the groups
    // stand at 5, 10, 15 and so on.
    group->transform().SetPosition({kGroupX, distanceBetweenBarGroups * static_cast<float>(groupIndex), 0});
    group->SetActive(true);
    ++groupIndex;
}

void GameController::Exit() { engine::SceneManager::LoadScene(SceneIndex::kReturn); }

const engine::MethodTable& GameController::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<GameController>(Behaviour::Methods()).Add("Exit", &GameController::Exit);
    return table;
}
