/*
 * Corrects the x scale once at start, so a later change of aspect is not followed.
 */
#include "core/presentation/_ResizeSprite.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {
constexpr const char* kNoCamera = "resize: no main camera";
}

void _ResizeSprite::Start() {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) {
        engine::Log::Warning(kNoCamera);
        return;
    }
    const float a = cam->aspect();
    float widen = 1.f;
    // Aspects from 0.64 to 0.72 keep factor 1: 0.625 gives 1.15, 0.7 gives 1, 0.75 gives 1.25.
    if (a > 0.58f && a < 0.64f)
        widen = 1.15f;
    else if (a > 0.72f)
        widen = 1.25f;
    engine::Vector3 s = transform().localScale();
    s.x *= widen;
    transform().SetLocalScale(s);
}
