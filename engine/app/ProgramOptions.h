#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The command line of the game's executable:
//   <program> [--headless|--window] [--script FILE|-] [--data DIR] [--readonly DIR]
//            [--device[=manual]] [--clock EPOCH] [--seed N] [--host-fail METHOD]...
// --headless never opens a window, --window always tries to (without either, a window opens
// where there is a display); --script runs a script, headless or in the window.
// --host-fail (repeatable) makes the stand-in host fail every call of that method from the
// first frame.
struct ProgramOptions {
    bool headless = false;
    bool window = false;
    std::string script;  // "-" or empty: standard input
    std::string dataDir;
    std::string readOnlyDir;
    bool device = false;
    bool manualHost = false;
    std::optional<std::int64_t> clock;
    std::optional<std::uint32_t> seed;
    std::vector<std::string> hostFail;

    // A script runs: headless with or without one (standard input), or a window's --script.
    bool scripted() const { return headless || !script.empty(); }

    // Parses argv; on a bad argument returns nullopt and sets `error`.
    static std::optional<ProgramOptions> Parse(const std::vector<std::string>& args, std::string& error);
};

} // namespace engine
