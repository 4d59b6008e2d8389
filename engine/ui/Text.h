#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextSource.h"

namespace engine {

// A text on a canvas.
class Text : public Graphic, public TextSource {
public:
    std::string text;
    int fontSize = 14;

    const std::string& DisplayText() const override { return text; }
};

} // namespace engine
