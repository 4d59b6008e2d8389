#pragma once
#include <string>

namespace engine {

// Something that shows a text on screen (a UI text, a 3D text). The headless driver reads
// an object's text through this.
class TextSource {
public:
    virtual ~TextSource() = default;
    virtual const std::string& DisplayText() const = 0;
};

} // namespace engine
