/*
 * Checks and builds sprites, and converts their pixel rectangle to world units. The short Create
 * works out the full rectangle and hands over to the long one, which does the checks.
 */
#include "engine/gfx/Sprite.h"

#include "engine/core/Log.h"
#include "engine/gfx/Texture2D.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot,
                                       float pixelsPerUnit) {
    if (!texture) {
        Log::Error("sprite not created: no texture");
        return nullptr;
    }
    if (rect.x < 0 || rect.y < 0 || rect.width < 0 || rect.height < 0 || rect.xMax() > texture->width() ||
        rect.yMax() > texture->height()) {
        Log::Error("sprite not created: rectangle outside the texture " + texture->name());
        return nullptr;
    }
    // Negating the comparison also refuses NaN, which a test for <= 0 would let through.
    if (!(pixelsPerUnit > 0.f)) {
        Log::Error("sprite not created: pixels per unit must be above 0");
        return nullptr;
    }
    std::shared_ptr<Sprite> s(new Sprite());
    s->texture_ = std::move(texture);
    s->rect_ = rect;
    s->pivot_ = pivot;
    s->pixelsPerUnit_ = pixelsPerUnit;
    return s;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture) {
    // The size is read before the texture is moved away; a null texture passes through and is
    // logged by the other Create.
    const Rect whole = texture ? Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()))
                               : Rect();
    return Create(std::move(texture), whole);
}

Rect Sprite::bounds() const {
    const float w = rect_.width / pixelsPerUnit_;
    const float h = rect_.height / pixelsPerUnit_;
    // A 200x100 pixel sprite at 100 pixels per unit with a centred pivot gives (-1, -0.5, 2, 1).
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

} // namespace engine
