#pragma once
#include <optional>
#include <string>

namespace engine {

// The font the desktop window writes its texts in: DejaVu Sans of the Debian package
// fonts-dejavu-core.
class FontFile {
public:
    static constexpr const char* kPackage = "fonts-dejavu-core";
    static constexpr const char* kPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // The font's path; none when it is not there, with `error` naming the package to install.
    static std::optional<std::string> Find(std::string& error);

private:
    FontFile() = delete;
};

} // namespace engine
