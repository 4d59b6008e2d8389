#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A picture on a canvas, named by its sprite. fillAmount (0 to 1) is how much of a
// filled picture shows.
class Image : public Graphic {
public:
    std::string spriteName;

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
