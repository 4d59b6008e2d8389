#pragma once
#include "pet/RoomLook.h"

// The pet's eyes in the kitchen. The pointer's pixels enter the target directly as world units.
class RotateEyes2 : public RoomLook {
protected:
    bool RoomHolds() const override { return KitchenLook(); }
    engine::Vector3 Target(float mx, float my) const override { return {-mx * 0.125f, my * 0.25f, 708.f}; }
    engine::Vector3 RestPose() const override { return {0.f, 0.f, 0.f}; }
};
