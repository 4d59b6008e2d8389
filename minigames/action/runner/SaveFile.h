#pragma once
#include <cstdint>
#include <string>
#include <vector>

class PlayerData;

// The runner's profile file "save.bin": every field of the profile in a fixed order
// (little-endian 32-bit ints and floats, one-byte booleans, strings with a 7-bit length
// prefix). Versions 6 to 11 are read; fields added after a file's version keep the values
// the profile has in memory.
class SaveFile {
public:
    static std::vector<std::uint8_t> Write(const PlayerData& profile);
    // Reads `bytes` into `profile` whole, or, when the file is truncated, garbled or of a
    // version outside 6-11, changes nothing, sets `error` and returns false. Mission
    // types that are not known are read past and skipped, and an index outside its list
    // or an empty character or theme list is put right; each is logged.
    static bool Read(const std::vector<std::uint8_t>& bytes, PlayerData& profile, std::string& error);

    static constexpr int kOldestVersion = 6;
};
