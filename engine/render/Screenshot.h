#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace engine {

class FrameBuffer;

// A picture of the screen written to a PNG file.
class Screenshot {
public:
    // `rows` holds `height` pointers to `width` RGBA pixels each, the top row first.
    static bool Write(const std::string& path, int width, int height, std::span<const std::uint8_t* const> rows,
                      std::string& error);
    static bool Write(const std::string& path, const FrameBuffer& frame, std::string& error);

private:
    Screenshot() = delete;
};

} // namespace engine
