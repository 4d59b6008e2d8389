#pragma once
#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Texture2D;

// A picture to show: a rectangle of a texture (in pixels), the point it hangs from
// (pivot, as a fraction of the rectangle: (0.5, 0.5) is the centre) and how many of its
// pixels make one world unit.
//
// Log line: "sprite not created: <reason>" for a missing texture, a rectangle outside
// it or a pixels-per-unit of 0 or less.
class Sprite {
public:
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                          const Vector2& pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.f);
    // The whole texture, pivot in the centre, 100 pixels per unit.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture);

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    const Vector2& pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // The sprite's extent in world units, around its pivot at (0, 0).
    Rect bounds() const;

private:
    Sprite() = default;
    std::string name_;
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.f;
};

} // namespace engine
