/*
 * Converts whole PNG files to and from RGBA bytes through libpng's simplified png_image interface.
 * Decoding goes in two steps, header then pixels, so the size is checked before memory for the
 * pixels is taken. Encoding also calls libpng twice, first to learn the file's size and then to
 * write it. When libpng fails, its message is copied from the image into `error`.
 */
#include "engine/gfx/PngCodec.h"

#include <cstring>
#include <png.h>

namespace engine {
namespace {
// libpng expects a png_image to be zeroed, with its version set, before the first call.
png_image blankImage() {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    return image;
}
} // namespace

bool PngCodec::Decode(std::span<const std::uint8_t> png, int& width, int& height, std::vector<std::uint8_t>& rgba,
                      std::string& error) {
    if (png.empty()) {
        error = "no data";
        return false;
    }
    png_image image = blankImage();
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        error = image.message;
        return false;
    }
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
        error = "size " + std::to_string(image.width) + "x" + std::to_string(image.height) + " not supported";
        // A begun read holds libpng memory until it is finished or freed, so leaving early has to
        // release it.
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    // Decoding goes into a local buffer because a damaged file can fail halfway, and the caller's
    // `rgba` must then be unchanged.
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows, top first: a 3x2 picture takes 3 * 4 * 2 = 24
    // bytes.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    rgba = std::move(pixels);
    return true;
}

std::vector<std::uint8_t> PngCodec::Encode(int width, int height, std::span<const std::uint8_t> rgba, std::string& error) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        error = "size " + std::to_string(width) + "x" + std::to_string(height) + " not supported";
        return {};
    }
    // libpng gets only a pointer and trusts the dimensions, so a shorter span would be read past
    // its end.
    if (rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        error = "pixel data does not match the size";
        return {};
    }
    png_image image = blankImage();
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer libpng stores nothing and only reports the size needed through `size`.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr)) {
        error = image.message;
        return {};
    }
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr)) {
        error = image.message;
        return {};
    }
    out.resize(size);
    return out;
}

} // namespace engine
