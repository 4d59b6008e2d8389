#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

// A picture on a canvas: the sprite object it was given, or else the sprite named by
// spriteName. fillAmount (0 to 1) is how much of a filled picture shows.
class Image : public Graphic {
public:
    std::string spriteName;
    // A sprite made at run time (a thumbnail, a loaded picture); it shows over spriteName.
    std::shared_ptr<Sprite> sprite;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0-1; a value that is not a number is logged and ignored.
    void SetFillAmount(float amount);

    // Sizes the rectangle to the sprite's own size, when the graphics service knows it;
    // otherwise the size stays.
    void SetNativeSize();
    using SizeSource = std::function<std::optional<Vector2>(const std::string& spriteName)>;
    // Installed by the graphics service; an empty function removes it.
    static void SetSpriteSizeSource(SizeSource source);

private:
    float fillAmount_ = 1.f;
};

} // namespace engine
