/*
 * Feeds rows of pixels to libpng's row writer and gathers the file in a growing byte vector. Write
 * checks the arguments, owns the Output and lends it to encode, which registers it with libpng as
 * both write and error pointer, so that appendBytes and onError can reach it. An error in the
 * middle of writing goes to onError, which stores the message and jumps back to the setjmp in
 * encode; Write then passes the message on.
 */
#include "engine/gfx/PngWriter.h"

#include <csetjmp>
#include <new>
#include <png.h>
#include <zlib.h>

#include "engine/gfx/PngCodec.h"

namespace engine {
namespace {

struct Output {
    std::vector<std::uint8_t> bytes;
    std::string error;
};

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<Output*>(png_get_io_ptr(png));
    try {
        out->bytes.insert(out->bytes.end(), data, data + length);
    } catch (const std::bad_alloc&) {
        png_error(png, "out of memory");
    }
}

// Given no flush function, libpng may fall back to one for stdio, which would take the Output for
// a FILE.
void noFlush(png_structp) {}

// libpng does not allow an error handler to return, hence the jump at the end.
[[noreturn]] void onError(png_structp png, png_const_charp message) {
    auto* out = static_cast<Output*>(png_get_error_ptr(png));
    out->error = message ? message : "libpng error";
    png_longjmp(png, 1);
}

// Replaces libpng's default handler, which prints warnings to stderr.
void onWarning(png_structp, png_const_charp) {}

// libpng reports its errors by jumping back here, so nothing in this function may own
// memory that a jump would leak; the caller's objects outlive it.
bool encode(Output& out, int width, int height, std::span<const std::uint8_t* const> rows,
            PngCompression compression) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &out, onError, onWarning);
    if (!png) {
        out.error = "out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        out.error = "out of memory";
        return false;
    }
    // Gives 0 when first reached and 1 when onError jumps here. It has to precede the calls below,
    // which can all report errors; by the time of a jump the message is already in `out`, so only
    // the libpng structs are left to free.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, appendBytes, noFlush);
    if (compression == PngCompression::Fast) {
        png_set_compression_level(png, Z_BEST_SPEED);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    } else {
        png_set_compression_level(png, Z_DEFAULT_COMPRESSION);
    }
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    // libpng takes the row pointers as non-const but only reads them when writing.
    png_write_rows(png, const_cast<png_bytepp>(rows.data()), static_cast<png_uint_32>(height));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

std::vector<std::uint8_t> PngWriter::Write(int width, int height, std::span<const std::uint8_t* const> rows,
                                           PngCompression compression, std::string& error) {
    if (width <= 0 || height <= 0 || width > PngCodec::kMaxSide || height > PngCodec::kMaxSide) {
        error = "size " + std::to_string(width) + "x" + std::to_string(height) + " not supported";
        return {};
    }
    // encode has libpng read `height` row pointers, so a shorter span would be overrun.
    if (rows.size() != static_cast<std::size_t>(height)) {
        error = "row count does not match the height";
        return {};
    }
    Output out;
    // libpng delivers the file in many pieces; starting with 64 KiB spares the early regrowths.
    out.bytes.reserve(64 * 1024);
    if (!encode(out, width, height, rows, compression)) {
        error = out.error;
        return {};
    }
    // A member of a local is not moved implicitly, so without std::move the whole file would be
    // copied.
    return std::move(out.bytes);
}

} // namespace engine
