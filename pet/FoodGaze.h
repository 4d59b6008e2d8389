#pragma once
#include "engine/math/Vector3.h"

// What the food-following gaze reads each frame: whether a plate's food is dragged with the
// eyes allowed to follow it, the pointer's state, and the pet's fullness.
namespace FoodGaze {

// A plate's food is dragged and the eyes may follow it.
bool Following();
// The pet is full: fullness 95 or more.
bool Full();
// The world point at distance `d` along the main camera's ray through the pointer.
engine::Vector3 Ray(float d);

inline constexpr float kFull = 95.f;

} // namespace FoodGaze
