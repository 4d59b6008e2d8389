/*
 * Encodes pixels as PNG in memory and then writes them to disk in one go. The frame overload only
 * builds row pointers and passes them to the other one.
 */
#include "engine/render/Screenshot.h"

#include <fstream>
#include <vector>

#include "engine/gfx/PngWriter.h"
#include "engine/render/FrameBuffer.h"

namespace engine {

bool Screenshot::Write(const std::string& path, int width, int height, std::span<const std::uint8_t* const> rows,
                       std::string& error) {
    const std::vector<std::uint8_t> png = PngWriter::Write(width, height, rows, PngCompression::Fast, error);
    if (png.empty()) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes, so the one test below catches a failed open, write or flush alike.
    out.close();
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

bool Screenshot::Write(const std::string& path, const FrameBuffer& frame, std::string& error) {
    const int w = frame.width(), h = frame.height();
    if (w == 0 || h == 0) {
        error = "the screen has no pixels";
        return false;
    }
    // The buffer starts at the bottom row and the PNG at the top, so with h = 3 the pointers lead
    // to rows 2, 1, 0; no pixel is copied.
    std::vector<const std::uint8_t*> rows(static_cast<std::size_t>(h));
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(frame.pixels().data());
    for (int y = 0; y < h; ++y)
        rows[static_cast<std::size_t>(y)] = bytes + static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w) * 4;
    return Write(path, w, h, rows, error);
}

} // namespace engine
