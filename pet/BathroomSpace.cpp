/*
 * Converts points between the WC object's local space and the world, both directions sharing one
 * lookup.
 */
#include "pet/BathroomSpace.h"

#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "rooms/RoomManager.h"

namespace BathroomSpace {
namespace {
// Looked up on each call, so a replaced WC is followed; null makes both conversions return their
// point unchanged.
engine::Transform* Space() { return Managers::Room && Managers::Room->WC ? &Managers::Room->WC->transform() : nullptr; }
} // namespace

engine::Vector3 ToWorld(const engine::Vector3& roomPoint) {
    engine::Transform* space = Space();
    return space ? space->TransformPoint(roomPoint) : roomPoint;
}

engine::Vector3 ToRoom(const engine::Vector3& worldPoint) {
    engine::Transform* space = Space();
    return space ? space->InverseTransformPoint(worldPoint) : worldPoint;
}

} // namespace BathroomSpace
