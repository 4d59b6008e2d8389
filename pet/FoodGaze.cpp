/*
 * Answers the gaze's questions from the drag flags, the fullness meter and the pointer, and keeps
 * no state of its own.
 */
#include "pet/FoodGaze.h"

#include "core/Managers.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "kitchen/DragFood.h"
#include "pet/EatManager.h"
#include "pet/PlayerManager.h"

namespace FoodGaze {

bool Following() { return DragFood::vucemHranu && DragFood::GledajHranu; }

bool Full() { return Managers::Player && Managers::Player->eat && Managers::Player->eat->value >= kFull; }

engine::Vector3 Ray(float d) {
    const engine::Camera* cam = engine::Camera::main();
    // Without a main camera the result is a default vector.
    if (!cam) return {};
    return cam->ScreenPointToRay(engine::Input::mousePosition()).GetPoint(d);
}

} // namespace FoodGaze
