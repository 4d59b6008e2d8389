#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// PNG files to and from RGBA bytes, four per pixel, the top row first (as PNG stores them).
class PngCodec {
public:
    // Pictures wider or taller than this are refused rather than allocated.
    static constexpr int kMaxSide = 16384;

    // Any PNG colour type and depth comes back as 8-bit RGBA. On failure `error` says why
    // and the outputs are left as they were.
    static bool Decode(std::span<const std::uint8_t> png, int& width, int& height, std::vector<std::uint8_t>& rgba,
                       std::string& error);
    // Empty on failure, with `error` saying why.
    static std::vector<std::uint8_t> Encode(int width, int height, std::span<const std::uint8_t> rgba, std::string& error);

private:
    PngCodec() = delete;
};

} // namespace engine
