/*
 * Scales the turn by frame time, so speed ignores frame rate.
 */
#include "pet/AxisRotator.h"

#include "engine/time/Time.h"

void AxisRotator::Update() { transform().Rotate(Axis * (engine::Time::deltaTime() * smooth)); }
