/*
 * Appends each value to the end of bytes_, so the order of the calls is the layout of the record
 * and a reader must ask for the fields in that same order.
 */
#include "engine/io/BinaryWriter.h"

#include <bit>
#include <cstring>

namespace engine {

void BinaryWriter::WriteInt32(std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}

void BinaryWriter::WriteFloat(float value) { WriteInt32(static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(value))); }

void BinaryWriter::WriteBool(bool value) { bytes_.push_back(value ? 1 : 0); }

void BinaryWriter::Write7BitEncodedInt(std::uint32_t value) {
    while (value >= 0x80) {
        // The cast keeps the low eight bits: 300 writes AC, then 300 >> 7 = 2 is written as 02.
        bytes_.push_back(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    bytes_.push_back(static_cast<std::uint8_t>(value));
}

void BinaryWriter::WriteString(std::string_view utf8) {
    Write7BitEncodedInt(static_cast<std::uint32_t>(utf8.size()));
    bytes_.insert(bytes_.end(), utf8.begin(), utf8.end());
}

} // namespace engine
