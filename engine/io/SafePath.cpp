#include "engine/io/SafePath.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace engine {
namespace {

std::optional<std::filesystem::path> reject(std::string_view relative) {
    // Show a NUL as \0 so the log line stays one readable line.
    std::string shown;
    for (char c : relative) {
        if (c == '\0') shown += "\\0";
        else shown += c;
    }
    Log::Warning("path rejected: " + shown);
    return std::nullopt;
}

// "a/b/" iterates as a, b, "" — drop the empty tail so folders compare by their names.
std::filesystem::path withoutTrailingSeparator(std::filesystem::path p) {
    if (!p.empty() && p.filename().empty() && p.has_relative_path()) p = p.parent_path();
    return p;
}

} // namespace

bool SafePath::IsInside(const std::filesystem::path& folder, const std::filesystem::path& path) {
    const std::filesystem::path f = withoutTrailingSeparator(folder.lexically_normal());
    const std::filesystem::path p = withoutTrailingSeparator(path.lexically_normal());
    auto [fi, pi] = std::mismatch(f.begin(), f.end(), p.begin(), p.end());
    return fi == f.end();
}

std::optional<std::filesystem::path> SafePath::Join(const std::filesystem::path& base,
                                                    std::string_view relative) {
    if (relative.empty() || relative.find('\0') != std::string_view::npos) return reject(relative);

    const std::filesystem::path rel(relative);
    if (rel.has_root_name() || rel.has_root_directory()) return reject(relative);

    const std::filesystem::path normal = rel.lexically_normal();
    if (!normal.empty() && *normal.begin() == "..") return reject(relative);

    std::filesystem::path joined = base / normal;
    if (normal == ".") joined = base;

    // Resolve the part that exists on disk; a symlink in it may point anywhere.
    std::error_code ec;
    const std::filesystem::path realBase = std::filesystem::weakly_canonical(base, ec);
    if (ec) return reject(relative);
    const std::filesystem::path realJoined = std::filesystem::weakly_canonical(joined, ec);
    if (ec || !IsInside(realBase, realJoined)) return reject(relative);

    return joined;
}

} // namespace engine
