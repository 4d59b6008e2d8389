#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextSource.h"

namespace engine {

// A text standing in the 3D scene (not on a canvas).
class TextMesh : public Component, public TextSource {
public:
    std::string text;
    Color color = Color::white();
    int fontSize = 0;  // 0: the font's own size
    // The point of the text that stands at its object's position.
    TextAnchor anchor = TextAnchor::MiddleCenter;

    const std::string& DisplayText() const override { return text; }
};

} // namespace engine
