#pragma once
#include "pet/RoomLook.h"

// The pet's eyes in the living room. The pointer's pixels enter the target directly as world units.
class RotateEyes1 : public RoomLook {
protected:
    bool RoomHolds() const override { return LivingRoomLook(); }
    engine::Vector3 Target(float mx, float my) const override { return {-mx, my, 708.f}; }
    engine::Vector3 RestPose() const override { return {15.f, -7.f, 0.f}; }
};
