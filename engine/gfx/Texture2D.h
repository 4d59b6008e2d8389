#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/gfx/Color32.h"
#include "engine/gfx/PngWriter.h"
#include "engine/math/Color.h"

namespace engine {

// A picture in memory: width x height pixels of RGBA8. Pixel (0, 0) is the lower left
// corner, rows go up. Writes mark the texture as changed until Apply() (which a window
// would use to upload it); loading an image counts as applied.
//
// Log lines:
//   "texture size not supported: <w>x<h>"          a side below 0 or above PngCodec::kMaxSide
//   "texture block outside: <name> <x>,<y> <w>x<h>" a block read or write that does not fit
//   "texture pixels do not match: <name>: <count> for <w>x<h>"
//   "image decode failed: <name>: <reason>"         LoadImage on bytes that are not a PNG
//   "image encode failed: <name>: <reason>"
class Texture2D {
public:
    Texture2D() = default;
    // Every pixel starts transparent black. A size that is not supported gives 0x0.
    Texture2D(int width, int height);

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    int width() const { return width_; }
    int height() const { return height_; }

    // Coordinates outside the picture are clamped to its edge; an empty texture reads
    // transparent black.
    Color GetPixel(int x, int y) const;
    // A pixel outside the picture is ignored.
    void SetPixel(int x, int y, const Color& c);

    // Blocks, row by row from the bottom. A block that does not fit is logged and reads
    // empty / writes nothing, as does a write whose colour count is not w x h.
    std::vector<Color> GetPixels() const;
    std::vector<Color> GetPixels(int x, int y, int w, int h) const;
    void SetPixels(std::span<const Color> colors);
    void SetPixels(int x, int y, int w, int h, std::span<const Color> colors);
    const std::vector<Color32>& GetPixels32() const { return pixels_; }
    // The pixels themselves, row by row from the bottom, for code that reads and writes
    // many of them in place; counts as a change. Valid until the size changes.
    std::span<Color32> GetRawTextureData() {
        changed_ = true;
        blank_ = false;
        return pixels_;
    }
    void SetPixels32(std::span<const Color32> colors);

    // New size, every pixel transparent black; false (and unchanged) for a size not supported.
    bool Reinitialize(int width, int height);
    void Apply() { changed_ = false; }
    bool hasUnappliedChanges() const { return changed_; }
    // Nothing was written or loaded into it since it was made or resized: every pixel is
    // transparent black, as a stand-in for a picture that is not in the repository is.
    bool isBlank() const { return blank_; }

    // The picture as a PNG file; empty (and logged) for an empty texture.
    std::vector<std::uint8_t> EncodeToPNG() const;
    // The same at a chosen compression, written from the pixels where they lie.
    std::vector<std::uint8_t> EncodeToPNG(PngCompression compression) const;
    // Replaces size and pixels with a PNG's; on bad data logs, returns false and keeps
    // the texture as it was.
    bool LoadImage(std::span<const std::uint8_t> png);

private:
    friend class TextureLibrary;
    // LoadImage without its log line.
    bool Decode(std::span<const std::uint8_t> png, std::string& error);
    bool Fits(int x, int y, int w, int h) const;
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    std::string name_;
    int width_ = 0, height_ = 0;
    std::vector<Color32> pixels_;
    bool changed_ = false;
    bool blank_ = true;
};

} // namespace engine
