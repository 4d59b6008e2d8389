#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

// One clock of a level file: "p" and "s", four whole numbers each (see DataObject).
//
// Level n is "ClockLevels/<n>.json" in the read-only data folder: a JSON array with one
// object per clock, in the order of the clocks, other keys than "p" and "s" ignored.
//
// Log lines:
//   "clock level not loaded: ClockLevels/<n>.json"   missing, or not JSON
//   "clock level malformed: ClockLevels/<n>.json"    not an array of objects with four-number "p" and "s"
class LevelData {
public:
    std::array<int, 4> p{};
    std::array<int, 4> s{};

    static std::string FileOf(int level);
    // The clocks of level n; nothing (logged) when the file is missing or not in this form.
    static std::optional<std::vector<LevelData>> Load(int level);
};
