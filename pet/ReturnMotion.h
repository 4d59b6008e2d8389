#pragma once
#include "engine/math/Vector3.h"
#include "engine/time/Routine.h"

namespace engine {
class Transform;
}

// The glide back of a released bath object: from `from` to `to` at `speed` units a second,
// the fraction `t` starting at `t0` and moving on by speed / distance × the physics step ×
// `stepFactor` at once and after each physics step, the object placed at the straight line's
// point for t (held at 1); once t has passed 1 the object stands exactly at `to`. `local`
// moves the local position, otherwise the world position.
engine::Routine MoveFromTo(engine::Transform& transform, engine::Vector3 from, engine::Vector3 to, float speed, float t0,
                           float stepFactor, bool local);
