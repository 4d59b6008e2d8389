/*
 * Handles taps and idle frames for the rooms with doors, called from the base class's `Update`.
 * Taps are matched by object name with no check for open panels. Idle frames snap the pan inside
 * its limits, then count towards the return to the centre.
 */
#include "rooms/camera/cam_scroll3.h"

#include <string>

#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "rooms/RoomManager.h"

namespace {
constexpr const char* kTapped = "sta kliknuo ";
}

void cam_scroll3::OnTap(const std::string& name) {
    engine::Log::Info(kTapped + name);
    RoomManager* r = Managers::Room;
    if (name == kToiletDoor) {
        if (r) r->goToWC();
    } else if (name == kBedroomDoor) {
        if (r) r->goToBedRoom();
    } else if (name == kChest) {
        // The chest gets its message directly, so it works without a room manager.
        engine::GameObject::SendMessageTo(kChest, kOpenChest, std::string());
    }
}

void cam_scroll3::Untouched() {
    const float x = transform().position().x;
    if (x < -Scena_ZonaIvice) SetPanX(-Scena_ZonaIvice);
    // Inertia can push the pan past the limit again: a speed of 1 at release would coast about 5.7
    // units further in all, so the snap may repeat over several frames.
    if (x > Scena_ZonaIvice) {
        SetPanX(Scena_ZonaIvice);
        Timer += engine::Time::deltaTime();  // this snap counts its frame twice
    }
    Timer += engine::Time::deltaTime();
    if (Timer > kBackAfter) {
        BackToCentar();
        Timer = 0.f;
    }
}

void cam_scroll3::BackToCentar() {
    // Logged before the reset below, which would otherwise make it zero.
    engine::Log::Info(std::to_string(tmp_X));
    tmp_X = 0.f;
    transform().SetPosition(kCentre);
}

const engine::MethodTable& cam_scroll3::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<cam_scroll3>(Behaviour::Methods()).Add("BackToCentar", &cam_scroll3::BackToCentar);
    return table;
}
