/*
 * Decides what the living room's pan does with taps, locks and idle frames; the base class's
 * `Update` calls in here. A tap is matched by object name and then checked against the panels on
 * show, a different set for each hotspot. Idle frames first snap the pan inside its limits and
 * then count towards the return to the centre.
 */
#include "rooms/camera/cam_scroll2.h"

#include "core/LevelManager.h"
#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "pet/Play.h"
#include "rooms/RoomManager.h"

namespace {
constexpr const char* kKitchenTapped = "KliknuoKujna2";

bool Shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }

// The panels that cover every hotspot of the living room.
bool Covered(const RoomManager& r) {
    // A panel that is null or inactive in the hierarchy covers nothing, and a missing level
    // manager is skipped.
    return Shown(r.SettingsSoba) || (Managers::Level && Shown(Managers::Level->levelUpCanvas)) || Shown(r.QuitPanel) ||
           Shown(r.WatchVideoLiving);
}
}

bool cam_scroll2::DragLocked() const {
    const RoomManager* r = Managers::Room;
    // Without a room manager only `Play::NeSwipe` can lock the drag.
    return Play::NeSwipe || (r && (Shown(r->QuitPanel) || Shown(r->InterStitial)));
}

void cam_scroll2::OnTap(const std::string& name) {
    RoomManager* r = Managers::Room;
    if (!r) return;
    if (name == kKitchenHotspot) {
        if (Covered(*r) || Shown(r->OdgledaoVideoPanel) || Shown(r->ShopPanel)) return;
        engine::Log::Info(kKitchenTapped);
        r->goToKitchen();
    } else if (name == kToiletHotspot) {
        // The shop panel does not cover the toilet room's hotspot.
        if (Covered(*r) || Shown(r->OdgledaoVideoPanel)) return;
        r->goToWC();
    } else if (name == kGiftHotspot) {
        // The gift box is checked against the four shared panels alone.
        if (Covered(*r)) return;
        engine::GameObject::SendMessageTo(kGiftHotspot, kOpenGift, std::string(kGiftArgument));
    }
}

void cam_scroll2::Untouched() {
    const float x = transform().position().x;
    // The snap limits lie inside the drag limits: a pan let go at 27 jumps to 24.5, and the camera
    // eases after it.
    if (x < -Scena_ZonaIvice2) SetPanX(-Scena_ZonaIvice2);
    if (x > Scena_ZonaIvice) SetPanX(Scena_ZonaIvice);
    Timer += engine::Time::deltaTime();
    if (Timer > kBackAfter) {
        BackToCentar();
        Timer = 0.f;
    }
}

void cam_scroll2::BackToCentar() {
    // Speed left over from a drag would push the object off the centre again in the next frame.
    tmp_X = 0.f;
    transform().SetPosition(kCentre);
}

const engine::MethodTable& cam_scroll2::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<cam_scroll2>(Behaviour::Methods()).Add("BackToCentar", &cam_scroll2::BackToCentar);
    return table;
}
