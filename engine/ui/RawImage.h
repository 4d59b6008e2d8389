#pragma once
#include <memory>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Texture2D;

// A texture drawn on a canvas without a sprite. uvRect is the part of the texture shown,
// in texture coordinates (0 to 1 over the texture; beyond 1 the texture repeats), so
// moving it scrolls the picture.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture2D> texture;
    Rect uvRect{0.f, 0.f, 1.f, 1.f};
};

} // namespace engine
