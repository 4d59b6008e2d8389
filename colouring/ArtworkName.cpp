/*
 * Builds the names of stored pictures and reads them back. ParseFile cuts off the extension and
 * leaves the rest to Parse, which splits at the middle part and accepts the name when both ends
 * pass number().
 */
#include "colouring/ArtworkName.h"

namespace {

// A decimal number without sign or leading zero, at most kMaxDigits digits.
std::optional<int> number(std::string_view text) {
    // Nine digits reach 999999999 at most, so the sum below fits a 32-bit int.
    if (text.empty() || text.size() > static_cast<std::size_t>(ArtworkName::kMaxDigits)) return std::nullopt;
    if (text.size() > 1 && text.front() == '0') return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

std::string ArtworkName::Of(int id, int edit) { return std::to_string(id) + kMiddle + std::to_string(edit); }

std::string ArtworkName::FileOf(int id, int edit) { return Of(id, edit) + kExtension; }

std::optional<ArtworkName::Parsed> ArtworkName::Parse(std::string_view name) {
    const std::size_t middle = name.find(kMiddle);
    if (middle == std::string_view::npos) return std::nullopt;
    const auto id = number(name.substr(0, middle));
    // A second middle part would be left in this tail and fail as a non-digit.
    const auto edit = number(name.substr(middle + std::string_view(kMiddle).size()));
    if (!id || !edit) return std::nullopt;
    return Parsed{*id, *edit};
}

std::optional<ArtworkName::Parsed> ArtworkName::ParseFile(std::string_view fileName) {
    const std::string_view extension = kExtension;
    if (fileName.size() <= extension.size() || !fileName.ends_with(extension)) return std::nullopt;
    return Parse(fileName.substr(0, fileName.size() - extension.size()));
}

// The middle part ends the id, so 3 does not match a name of picture 13 or 31.
bool ArtworkName::IsEditOf(std::string_view name, int id) { return name.starts_with(std::to_string(id) + kMiddle); }
