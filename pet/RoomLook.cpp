/*
 * LateUpdate asks the subclass for the room test, the target and the rest pose, while Vrati
 * remembers between frames that a look ran.
 */
#include "pet/RoomLook.h"

#include <cstdio>
#include <string>

#include "core/Managers.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "pet/PetView.h"
#include "rooms/RoomManager.h"

namespace {
constexpr const char* kLogLook = "STAJEEE";

std::string Number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}
} // namespace

bool RoomLook::KitchenLook() {
    return PetView::RoomShown(&RoomManager::eatCollider) && PetView::RoomShown(&RoomManager::Kitchen);
}

bool RoomLook::LivingRoomLook() { return PetView::RoomShown(&RoomManager::livingRoom); }

void RoomLook::LateUpdate() {
    if (RoomHolds()) {
        // Tested before Vrati is set, so only the first frame of a look logs.
        if (!Vrati) engine::Log::Info(Number(LookingMouse.x) + kLogLook);
        Vrati = true;
        const engine::Vector3 mouse = engine::Input::mousePosition();
        const engine::Vector3 target = Target(mouse.x, mouse.y);
        if (nevidljiviObjekat) nevidljiviObjekat->transform().SetPosition(target);
        // Aims at the computed point itself, so the bone turns even without the invisible object.
        if (lookingObj) lookingObj->LookAt(target, engine::Vector3::up());
        return;
    }
    // Without this return the rest pose would overwrite the animation in every frame outside the
    // room.
    if (!Vrati) return;
    if (lookingObj) lookingObj->SetEulerAngles(RestPose());
    Vrati = false;
}
