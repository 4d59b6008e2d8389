#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class GameObject;
class Texture2D;

// One thing to draw on the screen, in screen pixels from the bottom left. A frame is a
// list of them, back to front.
struct DrawItem {
    enum class Kind {
        Fill,     // `rect` filled with `color`
        Outline,  // the edge of `rect`, `width` pixels thick, inside it
        Line,     // from `from` to `to`, `width` pixels thick
        Picture,  // `source` (texture pixels) of `texture` stretched over `rect`, tinted by `color`
        Text,     // `text` in `rect` at `fontSize` pixels, placed by `alignment`
    };
    Kind kind = Kind::Fill;
    Rect rect;
    Color color = Color::white();
    float width = 1.f;
    Vector2 from{}, to{};
    std::shared_ptr<const Texture2D> texture;
    Rect source;
    bool flipX = false, flipY = false;
    std::string text;
    int fontSize = 0;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    // The object whose component this is.
    const GameObject* object = nullptr;

    // A label's colour that reads on `background`: dark on light colours, light on dark.
    static Color LabelOn(const Color& background) {
        const float light = 0.299f * background.r + 0.587f * background.g + 0.114f * background.b;
        return light > 0.5f ? Color{0.15f, 0.15f, 0.15f, background.a} : Color{0.9f, 0.9f, 0.9f, background.a};
    }
};

using DrawList = std::vector<DrawItem>;

} // namespace engine
