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

    // Without a sprite, an empty box at the object's position.
    Bounds bounds() const override;
};

} // namespace engine
