/*
 * Stores the pointer position in each frame and does the rest only on a release with a main camera
 * present.
 */
#include "rooms/taps/gotoKitchen.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"

void gotoKitchen::Update() {
    const engine::Vector3 p = engine::Input::mousePosition();
    CurrentPosition = {p.x, p.y};
    if (!engine::Input::GetMouseButtonUp(0)) return;
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::Ray ray = cam->ScreenPointToRay(p);
    // The 2D cast takes the camera ray's origin and direction without their z.
    const auto hit = engine::Physics2D::Raycast({ray.origin.x, ray.origin.y}, {ray.direction.x, ray.direction.y});
    if (CameraMrda) mainCam.x = CameraMrda->transform().position().x;
    (void)hit;  // a hit leads to no room
}
