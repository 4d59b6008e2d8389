/*
 * Reads the clocks of a level from its JSON file and checks them before handing them on. Load
 * either returns a complete list with at least one clock or logs a warning and returns nothing, so
 * its caller needs no checks of its own on the numbers' form.
 */
#include "minigames/arcade/clock/LevelData.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace {
constexpr const char* kFolder = "ClockLevels/";
constexpr const char* kExtension = ".json";
constexpr const char* kNotLoaded = "clock level not loaded: ";
constexpr const char* kMalformed = "clock level malformed: ";
constexpr const char* kPosition = "p";
constexpr const char* kScale = "s";

// Fails on a missing key, a wrong length or a number that is not an integer, such as 1.0. `out`
// may be partly filled by then, so the caller must drop it.
bool FourNumbers(const nlohmann::json& entry, const char* key, std::array<int, 4>& out) {
    const auto it = entry.find(key);
    if (it == entry.end() || !it->is_array() || it->size() != out.size()) return false;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const nlohmann::json& v = (*it)[i];
        if (!v.is_number_integer()) return false;
        // Read in 64 bits so that 3000000000, too big for int, is refused instead of being cut.
        const auto n = v.get<std::int64_t>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
        out[i] = static_cast<int>(n);
    }
    return true;
}
} // namespace

std::string LevelData::FileOf(int level) { return kFolder + std::to_string(level) + kExtension; }

std::optional<std::vector<LevelData>> LevelData::Load(int level) {
    const std::string file = FileOf(level);
    // A level below 1 skips the read and ends in the same warning as a missing file.
    const std::optional<nlohmann::json> json = level >= 1 ? engine::Resources::ReadJson(file) : std::nullopt;
    if (!json) {
        engine::Log::Warning(kNotLoaded + file);
        return std::nullopt;
    }
    std::vector<LevelData> clocks;
    // An empty array counts as malformed, as a level without clocks could not be played.
    bool wellFormed = json->is_array() && !json->empty();
    if (wellFormed)
        for (const nlohmann::json& entry : *json) {
            LevelData d;
            if (!entry.is_object() || !FourNumbers(entry, kPosition, d.p) || !FourNumbers(entry, kScale, d.s)) {
                // One bad entry rejects the whole level; clocks already read are thrown away.
                wellFormed = false;
                break;
            }
            clocks.push_back(d);
        }
    if (!wellFormed) {
        engine::Log::Warning(kMalformed + file);
        return std::nullopt;
    }
    return clocks;
}
