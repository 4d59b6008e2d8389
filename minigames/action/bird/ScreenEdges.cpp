/*
 * Asks the main camera afresh at each call and caches nothing, so a result holds only for the
 * camera and screen size of that moment.
 */
#include "minigames/action/bird/ScreenEdges.h"

#include "engine/camera/Camera.h"
#include "engine/platform/Application.h"

ScreenEdges ScreenEdges::Now() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return {};
    const float w = static_cast<float>(engine::Application::screenWidth());
    const float h = static_cast<float>(engine::Application::screenHeight());
    ScreenEdges e;
    e.L = camera->ScreenToWorldPoint({0, 0, 0}).x;
    e.R = camera->ScreenToWorldPoint({w, 0, 0}).x;
    e.B = camera->ScreenToWorldPoint({0, 0, 0}).y;
    e.T = camera->ScreenToWorldPoint({0, h, 0}).y;
    // On a screen 1080 wide the middle is read at pixel 540, the edges at 0 and 1080.
    e.C = camera->ScreenToWorldPoint({w * 0.5f, 0, 0}).x;
    return e;
}

float ScreenEdges::WorldX(float screenX) {
    const engine::Camera* camera = engine::Camera::main();
    return camera ? camera->ScreenToWorldPoint({screenX, 0, 0}).x : 0.f;
}
