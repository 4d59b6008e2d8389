/*
 * Turns its own transform about z by `speed` degrees a second, independent of the frame rate.
 */
#include "minigames/arcade/clock/ClockHome.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

void ClockHome::Update() { transform().Rotate({0, 0, speed * engine::Time::deltaTime()}); }
