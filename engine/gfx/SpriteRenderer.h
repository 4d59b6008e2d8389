#pragma once
#include <memory>

#include "engine/gfx/Renderer.h"
#include "engine/gfx/Sprite.h"
#include "engine/math/Color.h"

namespace engine {

// Draws a sprite, tinted by its colour and mirrored on either axis.
class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
};

} // namespace engine
