#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace engine {

// Reads what BinaryWriter writes, checking every read against the bytes left. A read that
// cannot be made throws BinaryReader::Error with a short reason ("ends inside an int at
// byte 12", "string length prefix longer than 5 bytes", "string is not UTF-8", ...) and
// leaves the position where the bad field begins.
class BinaryReader {
public:
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    explicit BinaryReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::int32_t ReadInt32();
    float ReadFloat();
    // A byte other than 0 or 1 is refused.
    bool ReadBool();
    std::string ReadString();
    // A length prefix: at most 5 bytes, and its value must fit a non-negative 32-bit int.
    std::int32_t Read7BitEncodedInt();
    // A count of records that follow, each at least `minRecordBytes` long: refused when it
    // is negative or more records than the bytes left can hold.
    std::int32_t ReadCount(std::size_t minRecordBytes);
    void Skip(std::size_t count);

    std::size_t position() const { return pos_; }
    std::size_t remaining() const { return bytes_.size() - pos_; }

private:
    void Need(std::size_t count, const char* what) const;
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past
// U+10FFFF).
bool IsValidUtf8(std::span<const std::uint8_t> bytes);

} // namespace engine
