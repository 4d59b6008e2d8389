/*
 * Opens the house's promotion panel: hides the banner, shows the panel and plays the pet's
 * animation. The method table makes OpenReklama callable by name.
 */
#include "host/ReklamaIcons.h"

#include "core/Managers.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "host/adsKovo.h"
#include "pet/PlayerManager.h"
#include "pet/WCManager.h"
#include "rooms/RoomManager.h"

namespace {
constexpr const char* kPetSettings = "Settings";
}

void ReklamaIcons::OpenReklama() {
    PlayerManager* player = Managers::Player;
    // Nothing happens while numberTwo is set; a missing player or wc does not block the panel.
    if (player && player->wc && player->wc->numberTwo) return;
    adsKovo::HideBanner();
    if (Managers::Room && Managers::Room->InterStitial) Managers::Room->InterStitial->SetActive(true);
    if (player && player->anim) player->anim->Play(kPetSettings);
}

const engine::MethodTable& ReklamaIcons::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<ReklamaIcons>(Behaviour::Methods()).Add("OpenReklama", &ReklamaIcons::OpenReklama);
    return table;
}
