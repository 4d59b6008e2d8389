#pragma once
#include <optional>
#include <string>
#include <string_view>

// The names of stored pictures. Edit 12 of picture 3 is the artwork "3coloringPictureedit12",
// kept as the file "3coloringPictureedit12.png" directly in the writable data folder; its
// gallery tile carries the artwork name.
//
// Only exact names are stored work: both numbers decimal, without sign or leading zero,
// at most 9 digits each, and nothing before, between or after them but the fixed parts
// (so "3coloringPictureedit12.png.bak" and "03coloringPictureedit12.png" are not).
class ArtworkName {
public:
    static constexpr const char* kMiddle = "coloringPictureedit";
    static constexpr const char* kExtension = ".png";
    static constexpr int kMaxDigits = 9;

    struct Parsed {
        int id = 0;
        int edit = 0;
        bool operator==(const Parsed&) const = default;
    };

    // "3coloringPictureedit12".
    static std::string Of(int id, int edit);
    // "3coloringPictureedit12.png".
    static std::string FileOf(int id, int edit);
    // The picture and edit of an artwork name.
    static std::optional<Parsed> Parse(std::string_view name);
    // The picture and edit of a file name.
    static std::optional<Parsed> ParseFile(std::string_view fileName);
    // Whether an artwork name is one of picture `id`'s: it begins with id and the middle part.
    static bool IsEditOf(std::string_view name, int id);

private:
    ArtworkName() = delete;
};
