/*
 * Writes a line such as "1.777778ASPECTY" per frame, and none without a main camera.
 */
#include "rooms/camera/camera.h"

#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"

void camera::Update() {
    if (const engine::Camera* cam = engine::Camera::main()) engine::Log::Info(std::to_string(cam->aspect()) + kAspectLog);
}
