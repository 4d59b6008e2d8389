#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// Joins a folder and a relative path built from names (an item id, a language, a level
// number) so that the result cannot leave the folder.
//
// Rejected: an empty path, a NUL byte, an absolute path, a path that climbs out of the
// folder with ".." once "." and ".." are resolved on the text, and a path whose existing
// part runs through a symlink that points outside the folder. A rejected path is logged
// as "path rejected: <text>" and gives nullopt.
//
// The result is `base / relative` with the relative part normalised; the folder keeps
// the spelling it was given. The folder itself need not exist.
class SafePath {
public:
    static std::optional<std::filesystem::path> Join(const std::filesystem::path& base,
                                                     std::string_view relative);

    // True when `path` equals `folder` or lies below it, component by component.
    static bool IsInside(const std::filesystem::path& folder, const std::filesystem::path& path);

private:
    SafePath() = delete;
};

} // namespace engine
