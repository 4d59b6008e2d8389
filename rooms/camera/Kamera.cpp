/*
 * Sets portrait first, then the main camera's aspect, if there is one; width and height can be
 * changed beforehand.
 */
#include "rooms/camera/Kamera.h"

#include "engine/camera/Camera.h"
#include "engine/platform/Application.h"

void Kamera::Start() {
    engine::Application::SetScreenOrientation(engine::Application::ScreenOrientation::Portrait);
    if (engine::Camera* cam = engine::Camera::main()) cam->SetAspect(width / height);
}
