/*
 * Tells a tap from a swipe by comparing the camera's x at press and release; subclasses say in
 * `Enter` where a tap leads.
 */
#include "rooms/taps/DoorTap.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

void DoorTap::Update() {
    const engine::Vector3 p = engine::Input::mousePosition();
    CurrentPosition = {p.x, p.y};
}

void DoorTap::TakeCameraX() {
    // Without `CameraMrda` the x stored before stays, 0 at first.
    if (CameraMrda) mainCam.x = CameraMrda->transform().position().x;
}

void DoorTap::OnMouseDown() { TakeCameraX(); }

void DoorTap::OnMouseUp() {
    const engine::Camera* cam = engine::Camera::main();
    // Exactly equal: the pan must not have moved at all.
    if (cam && cam->transform().position().x == mainCam.x) Enter();
}
