#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// How hard a PNG encoder works to make the file small.
enum class PngCompression {
    Default,  // zlib's default level with adaptive row filters
    Fast,     // zlib's fastest level, no row filters: larger files, written several times faster
};

// Writes RGBA rows, four bytes a pixel, straight from where they lie in memory (no copy
// of the picture), the top row first. The files are plain 8-bit RGBA PNGs that any
// decoder reads.
class PngWriter {
public:
    // `rows` holds `height` pointers to `width` * 4 bytes each. Empty on failure, with
    // `error` saying why.
    static std::vector<std::uint8_t> Write(int width, int height, std::span<const std::uint8_t* const> rows,
                                           PngCompression compression, std::string& error);

private:
    PngWriter() = delete;
};

} // namespace engine
