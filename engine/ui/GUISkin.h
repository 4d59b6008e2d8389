#pragma once
#include <memory>
#include <string>

#include "engine/math/Color.h"

namespace engine {

// The look of the immediate-mode controls (GUI): the text size and colour. A skin is a
// resource, "skins/<name>.json" ({"fontSize": 40, "textColor": [1, 1, 1, 1]}, both
// optional).
//
// Log line: "skin <name>: <reason>" for a skin file whose values are not numbers.
class GUISkin {
public:
    std::string name;
    int fontSize = 0;  // 0: the font's own size
    Color textColor = Color::white();

    // The skin of that name; nullptr when the resource is missing or malformed (logged).
    static std::shared_ptr<GUISkin> Load(const std::string& name);
};

} // namespace engine
