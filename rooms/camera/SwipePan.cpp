/*
 * Runs one frame of a room pan in a fixed order: camera, drag speed, movement, tap, idle work. The
 * camera reads the pan object's x before this frame's movement, so it trails by a frame.
 * Subclasses supply the easing, limits and reactions through the virtual hooks. `tmp_X` carries
 * the speed between frames; `Timer` is cleared here while the pointer is held and left to
 * `Untouched` otherwise.
 */
#include "rooms/camera/SwipePan.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"

void SwipePan::SetPanX(float x) {
    engine::Vector3 p = transform().position();
    p.x = x;
    transform().SetPosition(p);
}

void SwipePan::Update() {
    using engine::Input;
    engine::Camera* cam = engine::Camera::main();
    if (cam) {
        engine::Transform& ct = cam->transform();
        engine::Vector3 c = ct.position();
        c.x = FollowX(c.x, transform().position().x);
        ct.SetPosition(c);
    }

    const bool held = Input::GetMouseButton(0);
    if (Input::GetMouseButtonDown(0)) {
        tmp_X = 0.f;
        firstClick = Input::mousePosition();
    }
    if (held) {
        const float a = Input::GetAxis("Mouse X") * kAxisScale;
        tmp_axis = a;
        // An axis of 2 gives a speed of 0.3; with an inertia of 0.15 the next held frame without
        // movement keeps 0.045.
        tmp_X = a != 0.f ? a : tmp_X * Inertia();
    } else {
        tmp_X *= Inertia();
    }

    // A lock stops only the movement: the speed above is still updated and taps below still reach
    // `OnTap`.
    if (!DragLocked()) {
        transform().Translate({Step(), 0.f, 0.f});
        SetPanX(std::clamp(transform().position().x, DragMin(), DragMax()));
    }

    if (Input::GetMouseButtonUp(0) && std::fabs(firstClick.x - Input::mousePosition().x) < kTapPixels && cam) {
        if (auto hit = engine::Physics::Raycast(cam->ScreenPointToRay(Input::mousePosition())))
            if (hit->gameObject) OnTap(hit->gameObject->name());
    }

    if (held)
        Timer = 0.f;
    else
        Untouched();
}
