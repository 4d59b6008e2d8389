#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// Builds a little-endian binary record in memory: 32-bit two's complement integers, 32-bit
// IEEE 754 floats, booleans as one byte 0 or 1, and strings as their UTF-8 byte length in
// 7-bit groups (lowest first, the high bit set on every byte but the last) followed by
// the bytes.
class BinaryWriter {
public:
    void WriteInt32(std::int32_t value);
    void WriteFloat(float value);
    void WriteBool(bool value);
    void WriteString(std::string_view utf8);
    // The length prefix alone.
    void Write7BitEncodedInt(std::uint32_t value);

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

} // namespace engine
