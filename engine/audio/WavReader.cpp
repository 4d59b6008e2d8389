/*
 * Parses a WAV file held in memory: it checks the header, walks the chunks up to the first data
 * chunk, then turns the samples into floats and puts them in a new clip. The format chunk must
 * come before the data, because its block size and encoding decide how the data is read; unknown
 * chunks are skipped. A failure returns nullptr with the reason in `error`, which is left
 * untouched on success.
 */
#include "engine/audio/WavReader.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Built byte by byte, so the little-endian file reads the same on any host and at any alignment.
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t U32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
bool Tag(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

struct Format {
    std::uint16_t encoding = 0;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bits = 0;
};

// Fills `f` from a "fmt " chunk body; returns the reason when it is not one we read.
const char* ReadFormat(const std::uint8_t* p, std::uint32_t size, Format& f) {
    if (size < 16) return "format chunk too short";
    f.encoding = U16(p);
    f.channels = U16(p + 2);
    f.rate = U32(p + 4);
    f.blockAlign = U16(p + 12);
    f.bits = U16(p + 14);
    if (f.encoding == kFormatExtensible) {
        // The sub-format identifier is 16 bytes long and starts at offset 24, hence 40.
        if (size < 40) return "extensible format chunk too short";
        f.encoding = U16(p + 24);  // the first two bytes of the sub-format identifier
    }
    if (f.encoding == kFormatPcm && f.bits != 16) return "integer samples that are not 16-bit";
    if (f.encoding == kFormatFloat && f.bits != 32) return "float samples that are not 32-bit";
    if (f.encoding != kFormatPcm && f.encoding != kFormatFloat) return "unsupported encoding";
    if (f.channels < 1 || f.channels > 8) return "channel count outside 1-8";
    if (f.rate < 1 || f.rate > 384000) return "sample rate outside 1-384000 Hz";
    // For 16-bit stereo this must be 2 * 2 = 4. The checks above leave both factors above 0, so
    // Parse can divide by the block size.
    if (f.blockAlign != f.channels * (f.bits / 8)) return "block size does not match the channels";
    return nullptr;
}

} // namespace

std::shared_ptr<AudioClip> WavReader::Parse(const std::string& name, const std::vector<std::uint8_t>& bytes,
                                            std::string& error) {
    const std::size_t size = bytes.size();
    const std::uint8_t* b = bytes.data();
    if (size < 12 || !Tag(b, "RIFF") || !Tag(b + 8, "WAVE")) {
        error = "not a RIFF/WAVE file";
        return nullptr;
    }
    Format format;
    bool haveFormat = false;
    const std::uint8_t* data = nullptr;
    std::uint32_t dataSize = 0;
    std::size_t at = 12;
    while (at + 8 <= size) {
        const std::uint8_t* chunk = b + at;
        const std::uint32_t chunkSize = U32(chunk + 4);
        // Compared with the bytes left rather than added to `at`, so a huge size cannot overflow;
        // the loop condition keeps the subtraction from going below 0.
        if (chunkSize > size - at - 8) {
            error = "chunk runs past the end of the file";
            return nullptr;
        }
        const std::uint8_t* body = chunk + 8;
        if (Tag(chunk, "fmt ")) {
            if (const char* reason = ReadFormat(body, chunkSize, format)) {
                error = reason;
                return nullptr;
            }
            haveFormat = true;
        } else if (Tag(chunk, "data")) {
            if (!haveFormat) {
                error = "data before the format chunk";
                return nullptr;
            }
            data = body;
            dataSize = chunkSize;
            break;
        }
        // A 5-byte chunk moves on by 8 + 5 + 1 = 14. If the last pad byte is absent, this lands
        // past the end and the loop just stops.
        at += 8 + static_cast<std::size_t>(chunkSize) + (chunkSize & 1u);  // chunks are padded to even sizes
    }
    if (!haveFormat) {
        error = "no format chunk";
        return nullptr;
    }
    if (!data) {
        error = "no data chunk";
        return nullptr;
    }
    // With 4-byte frames, 10 bytes of data are refused rather than cut to 8.
    if (dataSize == 0 || dataSize % format.blockAlign != 0) {
        error = "data is not a whole number of frames";
        return nullptr;
    }
    const std::size_t frames = dataSize / format.blockAlign;
    const std::size_t values = frames * format.channels;
    if (values > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        error = "too long";
        return nullptr;
    }
    std::vector<float> samples(values);
    for (std::size_t i = 0; i < values; ++i) {
        if (format.encoding == kFormatPcm) {
            // Maps -32768 to exactly -1 and 32767 to just under 1.
            samples[i] = static_cast<float>(static_cast<std::int16_t>(U16(data + 2 * i))) / 32768.f;
        } else {
            const std::uint32_t raw = U32(data + 4 * i);
            // Copies the bits as they are, so finite values beyond -1 to 1 are kept.
            std::memcpy(&samples[i], &raw, sizeof raw);
            if (!std::isfinite(samples[i])) {
                error = "float sample that is not a finite number";
                return nullptr;
            }
        }
    }
    auto clip = AudioClip::Create(name, static_cast<int>(frames), format.channels, static_cast<int>(format.rate));
    if (!clip) {
        error = "cannot hold its samples";
        return nullptr;
    }
    clip->SetData(samples.data(), static_cast<int>(values), 0);
    return clip;
}

} // namespace engine
