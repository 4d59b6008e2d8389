/*
 * Eases the object towards `CameraTarget` in each frame, then lets a held drag choose a new
 * target, which takes effect in the next frame. The easing comes before the early returns, so it
 * goes on without a press or a main camera.
 */
#include "rooms/camera/zoomin2.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"

// Without this the object would start easing towards 0.
void zoomin2::Awake() { CameraTarget = transform().position().x; }

void zoomin2::Update() {
    using engine::Input;
    engine::Vector3 p = transform().position();
    // From 0 towards a target of 1 the first frame reaches 0.04, the second 0.0784.
    p.x = p.x - kEase * (p.x - CameraTarget);
    transform().SetPosition(p);
    if (Input::GetMouseButtonDown(0)) dragOrigin = Input::mousePosition();
    if (!Input::GetMouseButton(0)) return;
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::Vector3 d = cam->ScreenToViewportPoint(Input::mousePosition() - dragOrigin);
    if (d.x * dragSpeed > 0 && p.x < outerRight) CameraTarget = d.x;
}

void zoomin2::BackTOCentar() {
    if (target)
        transform().SetPosition(
            engine::Vector3::MoveTowards(transform().position(), target->position(), kGlideSpeed * engine::Time::deltaTime()));
}
