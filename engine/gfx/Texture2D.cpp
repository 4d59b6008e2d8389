/*
 * Stores a picture as one array of RGBA8 pixels, bottom row first, and moves colours, blocks and
 * PNG data in and out of it. Block calls go through Fits before touching the array. Writers that
 * succeed set the changed flag and clear the blank one, while a refused call leaves pixels and
 * flags alone. PNG rows run the other way up, so encoding and decoding both turn the rows over.
 */
#include "engine/gfx/Texture2D.h"

#include <algorithm>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/gfx/PngCodec.h"

namespace engine {
namespace {
// A side of 0 is allowed and gives an empty texture.
bool supported(int w, int h) { return w >= 0 && h >= 0 && w <= PngCodec::kMaxSide && h <= PngCodec::kMaxSide; }
std::string sizeText(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }
} // namespace

// When Reinitialize refuses the size, the members keep their defaults, which is the 0x0 texture.
Texture2D::Texture2D(int width, int height) { Reinitialize(width, height); }

bool Texture2D::Reinitialize(int width, int height) {
    if (!supported(width, height)) {
        Log::Error("texture size not supported: " + sizeText(width, height));
        return false;
    }
    width_ = width;
    height_ = height;
    // One side is widened before multiplying, so the product is not worked out in int. Using
    // assign also overwrites the old pixels, which resize would keep.
    pixels_.assign(static_cast<std::size_t>(width) * height, Color32{});
    changed_ = true;
    blank_ = true;
    return true;
}

bool Texture2D::Fits(int x, int y, int w, int h) const {
    // Subtracting the block's size from the picture's, instead of adding it to x or y, keeps huge
    // arguments from overflowing. In a texture 4 wide, a block 2 wide fits at x 0 to 2.
    const bool fits = x >= 0 && y >= 0 && w >= 0 && h >= 0 && x <= width_ - w && y <= height_ - h;
    if (!fits)
        Log::Error("texture block outside: " + name_ + " " + std::to_string(x) + "," + std::to_string(y) + " " +
                   sizeText(w, h));
    return fits;
}

Color Texture2D::GetPixel(int x, int y) const {
    // An empty texture must leave here: the clamp below would get an upper bound of -1, and there
    // is no pixel to read.
    if (pixels_.empty()) return Color::clear();
    return pixels_[Index(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1))].ToColor();
}

void Texture2D::SetPixel(int x, int y, const Color& c) {
    // Returns before the flags are touched, so an ignored write does not count as a change.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[Index(x, y)] = Color32::FromColor(c);
    changed_ = true;
    blank_ = false;
}

std::vector<Color> Texture2D::GetPixels() const { return GetPixels(0, 0, width_, height_); }

std::vector<Color> Texture2D::GetPixels(int x, int y, int w, int h) const {
    std::vector<Color> out;
    if (!Fits(x, y, w, h)) return out;
    out.reserve(static_cast<std::size_t>(w) * h);
    for (int row = y; row < y + h; ++row)
        for (int col = x; col < x + w; ++col) out.push_back(pixels_[Index(col, row)].ToColor());
    return out;
}

void Texture2D::SetPixels(std::span<const Color> colors) { SetPixels(0, 0, width_, height_, colors); }

void Texture2D::SetPixels(int x, int y, int w, int h, std::span<const Color> colors) {
    if (!Fits(x, y, w, h)) return;
    // The loop below takes one colour per pixel without checking, so the count must match exactly
    // before anything is written.
    if (colors.size() != static_cast<std::size_t>(w) * h) {
        Log::Error("texture pixels do not match: " + name_ + ": " + std::to_string(colors.size()) + " for " +
                   sizeText(w, h));
        return;
    }
    std::size_t i = 0;
    for (int row = y; row < y + h; ++row)
        for (int col = x; col < x + w; ++col) pixels_[Index(col, row)] = Color32::FromColor(colors[i++]);
    changed_ = true;
    blank_ = false;
}

void Texture2D::SetPixels32(std::span<const Color32> colors) {
    // Compares the count alone, so the caller must supply the rows in this texture's width.
    if (colors.size() != pixels_.size()) {
        Log::Error("texture pixels do not match: " + name_ + ": " + std::to_string(colors.size()) + " for " +
                   sizeText(width_, height_));
        return;
    }
    std::copy(colors.begin(), colors.end(), pixels_.begin());
    changed_ = true;
    blank_ = false;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    // PNG rows run top to bottom, ours bottom to top.
    std::vector<std::uint8_t> rgba;
    rgba.reserve(pixels_.size() * 4);
    for (int row = height_ - 1; row >= 0; --row)
        for (int col = 0; col < width_; ++col) {
            const Color32& p = pixels_[Index(col, row)];
            rgba.insert(rgba.end(), {p.r, p.g, p.b, p.a});
        }
    std::string error;
    std::vector<std::uint8_t> png = PngCodec::Encode(width_, height_, rgba, error);
    // An empty result is how the encoder's failure shows; the reason is in error.
    if (png.empty()) Log::Error("image encode failed: " + name_ + ": " + error);
    return png;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG(PngCompression compression) const {
    // The rows are handed over as raw bytes, so a pixel must be exactly its four channels with no
    // padding.
    static_assert(sizeof(Color32) == 4 && std::is_standard_layout_v<Color32>, "a pixel is four bytes, red first");
    // PNG rows run top to bottom, ours bottom to top: the row pointers turn them over.
    std::vector<const std::uint8_t*> rows(static_cast<std::size_t>(height_));
    // With a height of 3, the file's rows 0, 1, 2 point at picture rows 2, 1, 0. The pointers lead
    // into pixels_, so it must not change until the write is done.
    for (int row = 0; row < height_; ++row)
        rows[static_cast<std::size_t>(row)] = reinterpret_cast<const std::uint8_t*>(&pixels_[Index(0, height_ - 1 - row)]);
    std::string error;
    std::vector<std::uint8_t> png = PngWriter::Write(width_, height_, rows, compression, error);
    if (png.empty()) Log::Error("image encode failed: " + name_ + ": " + error);
    return png;
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> png) {
    std::string error;
    if (Decode(png, error)) return true;
    Log::Error("image decode failed: " + name_ + ": " + error);
    return false;
}

// Leaves logging to the caller, since LoadImage and TextureLibrary word the failure differently.
bool Texture2D::Decode(std::span<const std::uint8_t> png, std::string& error) {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    // Decodes into locals first, so that bad data leaves the current size and pixels as they were.
    if (!PngCodec::Decode(png, w, h, rgba, error)) return false;
    width_ = w;
    height_ = h;
    pixels_.resize(static_cast<std::size_t>(w) * h);
    std::size_t i = 0;
    // The first decoded row lands in row h - 1, the top. i advances four bytes per pixel, so the
    // second pixel starts at byte 4.
    for (int row = h - 1; row >= 0; --row)
        for (int col = 0; col < w; ++col, i += 4) pixels_[Index(col, row)] = {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    changed_ = false;
    blank_ = false;
    return true;
}

} // namespace engine
