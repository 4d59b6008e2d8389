/*
 * While FoodGaze follows a pressed pointer, aims the gaze bone first and then derives the head's
 * lean from this object's own rotation.
 */
#include "pet/Rotateaj.h"

#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "pet/FoodGaze.h"

void Rotateaj::LateUpdate() {
    if (!FoodGaze::Following()) return;
    const bool down = engine::Input::GetMouseButtonDown(0);
    if (!down && !engine::Input::GetMouseButton(0)) return;
    const engine::Vector3 p = FoodGaze::Ray(kAimDistance);
    LookingMouse = p;
    if (lookingObj) lookingObj->LookAt({p.x, p.y, kAimDepth}, engine::Vector3::up());
    if (!Glava) return;
    // Raw quaternion components are scaled as degrees: q.x = 0.1 leans the head 5 degrees, or -5
    // when mirrored.
    const engine::Quaternion q = transform().rotation();
    // The frame a press begins still leans the hungry way.
    const bool mirrored = !down && FoodGaze::Full();
    const float s = mirrored ? -1.f : 1.f;
    Glava->transform().SetLocalRotation(engine::Quaternion::Euler({s * 50.f * q.x, -s * 60.f * q.y, q.z}));
}
