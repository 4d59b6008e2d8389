/*
 * Keeps an idle clock that a press resets and, once it runs out, glides the object towards
 * `target`. A press also stores the drag's origin, from which the pointer's travel is measured.
 * Without a `target` the clock runs on but nothing glides.
 */
#include "rooms/camera/zoomin1.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"

void zoomin1::Update() {
    using engine::Input;
    if (Input::GetMouseButton(0)) {
        Timer = 0.f;
    } else {
        Timer += engine::Time::deltaTime();
        // The clock is not reset after the limit, so the glide goes on each frame until the next
        // press; `MoveTowards` stops at the target without overshooting.
        if (Timer > kGlideAfter && target)
            transform().SetPosition(
                engine::Vector3::MoveTowards(transform().position(), target->position(), kGlideSpeed * engine::Time::deltaTime()));
    }
    if (Input::GetMouseButtonDown(0)) dragOrigin = Input::mousePosition();
    if (!Input::GetMouseButton(0)) return;
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    // Travel as a share of the view: half its width gives 0.5, a step of 1 at the default
    // `dragSpeed`.
    const engine::Vector3 d = cam->ScreenToViewportPoint(Input::mousePosition() - dragOrigin);
    const engine::Vector3 step{d.x * dragSpeed, 0.f, 0.f};
    if (!Input::GetMouseButtonUp(0)) return;
    const float x = transform().position().x;
    if ((step.x > 0 && x < outerRight) || (step.x < 0 && x > outerLeft)) transform().Translate(step, true);
}
