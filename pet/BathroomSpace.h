#pragma once
#include "engine/math/Vector3.h"

// The bathroom's own space, in which its objects keep their ranges: the room controller's
// WC object stands where the bathroom does (the house's rooms stand side by side), and the
// world stands in for it while there is none.
namespace BathroomSpace {

engine::Vector3 ToWorld(const engine::Vector3& roomPoint);
engine::Vector3 ToRoom(const engine::Vector3& worldPoint);

} // namespace BathroomSpace
