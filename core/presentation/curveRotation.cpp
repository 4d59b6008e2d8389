/*
 * Advances a progress value each frame and uses the curve at that point as the z angle, with x and
 * y held at 0.
 */
#include "core/presentation/curveRotation.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

void curveRotation::Update() {
    increment += speed * engine::Time::deltaTime();
    if (guard_.Usable(curve, gameObject().name())) thisTransform->SetEulerAngles({0.f, 0.f, curve.Evaluate(increment)});
    // The reset follows the evaluation, so one frame may sample the curve slightly past 1.
    if (increment > 1.f) increment = 0.f;
}
