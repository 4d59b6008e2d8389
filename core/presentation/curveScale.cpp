/*
 * Advances a progress value each frame and replaces the object's scale with the curve's value
 * there, whatever scale the scene gave it.
 */
#include "core/presentation/curveScale.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

void curveScale::Update() {
    increment += speed * engine::Time::deltaTime();
    if (guard_.Usable(curve, gameObject().name())) {
        const float c = curve.Evaluate(increment);
        thisTransform->SetLocalScale({c, c, 0.f});
    }
    // Restarts at 0 and drops the overshoot: 1.03 becomes 0, not 0.03.
    if (increment > 1.f) increment = 0.f;
}
