/*
 * Checks one fixed path for a regular file; through the error_code overload, a failed check counts
 * as missing instead of throwing.
 */
#include "engine/platform/FontFile.h"

#include <filesystem>

namespace engine {

std::optional<std::string> FontFile::Find(std::string& error) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(kPath, ec)) return std::string(kPath);
    error = std::string("no font: ") + kPath + " is missing (install the Debian package " + kPackage + ")";
    return std::nullopt;
}

} // namespace engine
