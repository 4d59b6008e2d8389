/*
 * Turns screen corners into world positions through the camera and sizes and places wall colliders
 * from them, once at start, so a later change of screen size is not followed.
 */
#include "core/devtools/WallsSetup.h"

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Application.h"

namespace {
constexpr const char* kNoCamera = "walls: no camera";

// A wall left unset is skipped, so a scene may use only some of them.
void Place(engine::BoxCollider2D* wall, engine::Vector2 size, engine::Vector2 offset) {
    if (!wall) return;
    wall->SetSize(size);
    wall->SetOffset(offset);
}
}

void WallsSetup::Start() {
    if (!mainCam) {
        engine::Log::Warning(kNoCamera);
        return;
    }
    const float w = static_cast<float>(engine::Application::screenWidth());
    const float h = static_cast<float>(engine::Application::screenHeight());
    const auto P = [this](float x, float y) { return mainCam->ScreenToWorldPoint({x, y, 0.f}); };
    // Twice the screen width gives a wall longer than the view: with an orthographic camera
    // centred on x = 0 and a view 10 units wide, this is 15.
    const engine::Vector2 across{P(2 * w, 0).x, 0.1f};
    const engine::Vector2 upright{1.f, P(0, 2 * h).y};
    Place(topWall, across, {0, P(0, h).y - 0.3f});
    Place(topWall2, across, {0, P(0, h).y - 0.3f});
    Place(bottomWall, across, {0, P(0, 0).y + 1.55f});
    Place(bottomWall2, across, {0, P(0, 0).y + 1.55f});
    Place(leftWall, upright, {P(0, 0).x - 0.17f, 0});
    Place(leftWall2, upright, {P(0, 0).x - 0.2f, 0});
    Place(rightWall, upright, {P(w, 0).x + 0.17f, 0});
    Place(rightWall2, upright, {P(w, 0).x + 0.2f, 0});
}
