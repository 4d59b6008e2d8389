#include "minigames/arcade/bricks/kraj.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "minigames/arcade/bricks/Dead.h"
#include "minigames/arcade/bricks/MainManager.h"

namespace {
constexpr const char* kLogBrickDown = "Prosla kocka dole";
} // namespace

void kraj::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.CompareTag(kBrickTag)) return;
    engine::Log::Info(kLogBrickDown);
    engine::GameObject::Destroy(&other.gameObject());
    // More bricks at the line in the same step end nothing more.
    if (Dead::EndRun()) engine::GameObject::SendMessageTo(MainManager::kObject, MainManager::kRestartPanelOpen);
}
