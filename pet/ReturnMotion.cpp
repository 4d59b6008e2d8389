/*
 * Runs the glide as a coroutine that holds the transform by reference, so the transform must
 * outlive it.
 */
#include "pet/ReturnMotion.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

engine::Routine MoveFromTo(engine::Transform& transform, engine::Vector3 from, engine::Vector3 to, float speed, float t0,
                           float stepFactor, bool local) {
    // With distance 10, speed 5, a 0.02 s physics step and factor 1, t grows by 0.01 a step. It is
    // worked out once, before the glide.
    const float distance = (from - to).magnitude();
    // Already there: nothing to glide over.
    const float step = distance > 0.f ? speed / distance * engine::Time::fixedDeltaTime() * stepFactor : 2.f;
    auto place = [&](const engine::Vector3& p) {
        if (local)
            transform.SetLocalPosition(p);
        else
            transform.SetPosition(p);
    };
    for (float t = t0;;) {
        if (t > 1.f) {
            place(to);
            co_return;
        }
        t += step;
        place(engine::Vector3::Lerp(from, to, std::min(t, 1.f)));
        co_await engine::NextFixedStep();
    }
}
