/*
 * Each drag turns the pointer's screen x into a world x and moves the paddle there, with y and z
 * held fixed.
 */
#include "minigames/arcade/bricks/klizac.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

void klizac::OnMouseDrag() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera || !klizac1) return;
    _screenPoint = {engine::Input::mousePosition().x, kLineY, kDepth};
    pos = camera->ScreenToWorldPoint(_screenPoint);
    // The handle's place on the paddle stays under the pointer.
    _offset = {transform().localPosition().x, 0, 0};
    // With the pointer at world x 2 and the handle at local x 0.5, the paddle goes to 1.5.
    klizac1->transform().SetPosition({pos.x - _offset.x, kLineY, kDepth});
}
