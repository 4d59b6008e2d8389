/*
 * Builds one frame's draw list by appending in paint order, so what is pushed later covers what
 * came before.
 */
#include "engine/render/FrameComposer.h"

#include "engine/camera/Camera.h"
#include "engine/platform/Application.h"
#include "engine/render/UiDrawing.h"
#include "engine/render/WorldDrawing.h"

namespace engine {

DrawList FrameComposer::Compose() {
    DrawList list;
    const Camera* camera = Camera::main();
    DrawItem clear;
    clear.kind = DrawItem::Kind::Fill;
    clear.rect = {0.f, 0.f, static_cast<float>(Application::screenWidth()), static_cast<float>(Application::screenHeight())};
    clear.color = camera ? camera->backgroundColor : Color::black();
    // Full alpha makes this fill replace the last frame's pixels, which ScreenRenderer::Draw
    // leaves in place.
    clear.color.a = 1.f;
    if (camera) clear.object = &camera->gameObject();
    list.push_back(clear);
    if (camera) WorldDrawing::Add(*camera, list);
    UiDrawing::Add(list);
    return list;
}

} // namespace engine
