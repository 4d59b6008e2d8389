#pragma once
#include "pet/RoomLook.h"

// The pet's head in the kitchen. The pointer's pixels enter the target directly as world units.
class Rotate : public RoomLook {
protected:
    bool RoomHolds() const override { return KitchenLook(); }
    engine::Vector3 Target(float mx, float my) const override { return {mx, -my, -708.f}; }
    engine::Vector3 RestPose() const override { return {345.f, 180.f, 0.f}; }
};
