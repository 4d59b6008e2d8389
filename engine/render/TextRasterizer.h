#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Turns a text into a coverage mask with a font; the platform layer has the font.
class TextRasterizer {
public:
    enum class Align { Left, Center, Right };
    struct Mask {
        int width = 0, height = 0;
        std::vector<std::uint8_t> coverage;  // one byte a pixel, rows from the top
    };

    virtual ~TextRasterizer() = default;
    // The text at `pixelSize`, broken into lines no wider than `wrapWidth` pixels where it
    // can be (0: only at its line breaks), each line placed by `align`. Nullptr when there
    // is nothing to draw. The mask stays valid until the next call.
    virtual const Mask* Render(const std::string& text, int pixelSize, int wrapWidth, Align align) = 0;
};

} // namespace engine
