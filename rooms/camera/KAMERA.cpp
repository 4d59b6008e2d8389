/*
 * Gives the main camera, if there is one, an aspect of 0.5625 by default.
 */
#include "rooms/camera/KAMERA.h"

#include "engine/camera/Camera.h"

void KAMERA::Awake() {
    if (engine::Camera* cam = engine::Camera::main()) cam->SetAspect(width / height);
}
