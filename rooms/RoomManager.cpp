#include "rooms/RoomManager.h"

#include "core/Managers.h"
#include "engine/anim/Animator.h"
#include "host/adsKovo.h"
#include "pet/PlayerManager.h"

namespace {
constexpr const char* kPoseForBojanka = "Arrangment";
}

void RoomManager::Startup() {
    status_ = ManagerStatus::Started;
}

void RoomManager::GoToBojanka() {
    if (Managers::Player && Managers::Player->anim) Managers::Player->anim->Play(kPoseForBojanka);
    if (LoadingRunnerPanel) LoadingRunnerPanel->SetActive(false);
    adsKovo::HideBanner();
    if (LoadingBojankaCanvas) LoadingBojankaCanvas->SetActive(true);
}

const engine::MethodTable& RoomManager::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<RoomManager>(Behaviour::Methods()).Add("GoToBojanka", &RoomManager::GoToBojanka);
    return table;
}
