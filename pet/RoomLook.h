#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

// A bone that follows the finger while its room is shown (Rotate, RotateEyes1, RotateEyes2):
// each frame, after the animation, an invisible target moves to a point made of the pointer's
// pixels and the bone turns to look at it; on the first frame after the room is left the bone
// snaps to its rest pose once, and later frames leave it to the animation.
//
// Log line: "<LookingMouse.x>STAJEEE", once as a look begins.
class RoomLook : public engine::Behaviour {
public:
    engine::Transform* lookingObj = nullptr;             // the bone that turns
    engine::GameObject* nevidljiviObjekat = nullptr;     // the invisible target
    engine::Vector3 LookingMouse{};                      // only printed
    bool Vrati = false;  // a look ran and the rest pose is still due
    float retrunSpeed = 1.3f;                            // read by nothing
    engine::Vector3 Pozicija{};                          // read by nothing

    void LateUpdate() override;

protected:
    // The look's room is shown.
    virtual bool RoomHolds() const = 0;
    // The target for the pointer at pixels (mx, my).
    virtual engine::Vector3 Target(float mx, float my) const = 0;
    // The bone's world rotation once the room is left, in degrees.
    virtual engine::Vector3 RestPose() const = 0;
    // The mouth collider and the kitchen are both shown.
    static bool KitchenLook();
    static bool LivingRoomLook();
};
