/*
 * Decodes fields one after another from a span of bytes, with pos_ as the only state that changes.
 * Fixed-size reads call Need before they touch a byte, while reads that learn their size or
 * validity on the way keep the starting position and go back to it before they throw. ReadFloat
 * and ReadCount are built on ReadInt32, and ReadString on the length prefix and the UTF-8 check.
 */
#include "engine/io/BinaryReader.h"

#include <bit>

namespace engine {

// Compares with the bytes left instead of adding count to pos_, so a huge count cannot wrap around
// and pass.
void BinaryReader::Need(std::size_t count, const char* what) const {
    if (remaining() < count)
        throw Error(std::string("ends inside ") + what + " at byte " + std::to_string(pos_));
}

std::int32_t BinaryReader::ReadInt32() {
    Need(4, "an int");
    std::uint32_t u = 0;
    // The lowest byte comes first: 01 02 00 00 gives 1 + 2 * 256 = 513.
    for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(bytes_[pos_ + static_cast<std::size_t>(i)]) << (8 * i);
    pos_ += 4;
    return static_cast<std::int32_t>(u);
}

float BinaryReader::ReadFloat() {
    // ReadInt32 checks the same four bytes again; checking here first makes the error say "a
    // float" and not "an int".
    Need(4, "a float");
    return std::bit_cast<float>(static_cast<std::uint32_t>(ReadInt32()));
}

bool BinaryReader::ReadBool() {
    Need(1, "a boolean");
    const std::uint8_t b = bytes_[pos_];
    if (b > 1) throw Error("boolean byte " + std::to_string(b) + " at byte " + std::to_string(pos_));
    ++pos_;
    return b == 1;
}

std::int32_t BinaryReader::Read7BitEncodedInt() {
    const std::size_t start = pos_;
    std::uint64_t value = 0;
    for (int i = 0;; ++i) {
        // Tested before a sixth byte is read. Five groups hold 35 bits, which is why value is 64
        // bits wide and the range check can wait until after the loop.
        if (i == 5) {
            pos_ = start;
            throw Error("string length prefix longer than 5 bytes at byte " + std::to_string(start));
        }
        if (remaining() < 1) {
            pos_ = start;
            throw Error("ends inside a string length at byte " + std::to_string(start));
        }
        const std::uint8_t b = bytes_[pos_++];
        value |= static_cast<std::uint64_t>(b & 0x7F) << (7 * i);
        if ((b & 0x80) == 0) break;
    }
    if (value > 0x7FFFFFFFu) {
        pos_ = start;
        throw Error("string length " + std::to_string(value) + " too large at byte " + std::to_string(start));
    }
    return static_cast<std::int32_t>(value);
}

std::string BinaryReader::ReadString() {
    // Taken before the length prefix, so a bad string rewinds over its prefix as well.
    const std::size_t start = pos_;
    const auto length = static_cast<std::size_t>(Read7BitEncodedInt());
    if (remaining() < length) {
        pos_ = start;
        throw Error("string of " + std::to_string(length) + " bytes runs past the end at byte " + std::to_string(start));
    }
    const auto text = bytes_.subspan(pos_, length);
    if (!IsValidUtf8(text)) {
        pos_ = start;
        throw Error("string is not UTF-8 at byte " + std::to_string(start));
    }
    pos_ += length;
    return std::string(text.begin(), text.end());
}

std::int32_t BinaryReader::ReadCount(std::size_t minRecordBytes) {
    const std::size_t start = pos_;
    const std::int32_t count = ReadInt32();
    if (count < 0) {
        pos_ = start;
        throw Error("negative count " + std::to_string(count) + " at byte " + std::to_string(start));
    }
    // Dividing avoids an overflowing product: with 20 bytes left and records of at least 8, 20 / 8
    // = 2, so a count of 3 is refused. A minimum of 0 turns this check off.
    if (minRecordBytes > 0 && static_cast<std::size_t>(count) > remaining() / minRecordBytes) {
        pos_ = start;
        throw Error("count " + std::to_string(count) + " larger than the bytes left at byte " + std::to_string(start));
    }
    return count;
}

void BinaryReader::Skip(std::size_t count) {
    Need(count, "skipped bytes");
    pos_ += count;
}

bool IsValidUtf8(std::span<const std::uint8_t> s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const std::uint8_t c = s[i];
        std::size_t n = 0;
        std::uint32_t cp = 0, min = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            n = 1, cp = c & 0x1F, min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            n = 2, cp = c & 0x0F, min = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            n = 3, cp = c & 0x07, min = 0x10000;
        } else {
            return false;
        }
        // The last continuation byte sits at i + n, so that index must exist before the loop below
        // reads it.
        if (i + n >= s.size()) return false;
        for (std::size_t k = 1; k <= n; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        // min catches overlong forms: C0 80 decodes to 0, which is below the 0x80 a two-byte form
        // must reach.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += n + 1;
    }
    return true;
}

} // namespace engine
