#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextSource.h"

namespace engine {

// A text on a canvas.
class Text : public Graphic, public TextSource {
public:
    std::string text;
    int fontSize = 14;
    // Where the text stands in its rectangle; a label the scene does not place stands in
    // the middle.
    TextAnchor alignment = TextAnchor::MiddleCenter;

    const std::string& DisplayText() const override { return text; }
};

} // namespace engine
