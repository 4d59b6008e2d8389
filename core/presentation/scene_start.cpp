/*
 * Computes the camera's view size in world units and scales the tagged sprite to it, each axis on
 * its own, so the picture's proportions may change. The method is static and finds its objects
 * itself, so it can be called without an instance.
 */
#include "core/presentation/scene_start.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/platform/Application.h"

namespace {
constexpr const char* kNoBackground = "no Background to fit";
}

void scene_start::FitBackground() {
    engine::GameObject* background = engine::GameObject::FindWithTag(kBackgroundTag);
    const auto* renderer = background ? background->GetComponent<engine::SpriteRenderer>() : nullptr;
    const engine::Camera* cam = engine::Camera::main();
    if (!renderer || !renderer->sprite || !cam) {
        engine::Log::Warning(kNoBackground);
        return;
    }
    const engine::Rect bounds = renderer->sprite->bounds();
    // Both sizes are divisors below, so an empty sprite must stop here.
    if (bounds.width <= 0.f || bounds.height <= 0.f) {
        engine::Log::Warning(kNoBackground);
        return;
    }
    // The orthographic size is half the view's height: size 5 on a 1080 by 1920 screen gives h =
    // 10 and w = 5.625, so a 2 by 4 sprite is scaled by 2.8125 and 2.5.
    const float h = 2.f * cam->orthographicSize();
    const float w = h * static_cast<float>(engine::Application::screenWidth()) /
                    static_cast<float>(engine::Application::screenHeight());
    background->transform().SetLocalScale({w / bounds.width, h / bounds.height, 1.f});
}
