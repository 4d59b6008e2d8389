/*
 * Turns the command line into a ProgramOptions in one pass over the arguments, then checks the
 * combinations that depend on more than one flag. Parsing stops at the first bad argument with a
 * message in `error` and no options. A flag given twice keeps its last value, except --host-fail,
 * which collects them.
 */
#include "engine/app/ProgramOptions.h"

#include <charconv>

namespace engine {
namespace {
// Accepts the text only if all of it is one number that fits T: "12x" stops at the x, and
// "4294967296" is out of range for the 32-bit seed. from_chars takes no leading spaces or plus
// sign, and no minus sign for an unsigned T.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size() && !text.empty();
}
} // namespace

std::optional<ProgramOptions> ProgramOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    ProgramOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Steps `i` onto the value, so the loop does not read it again as a flag; `a` still refers
        // to the flag itself.
        auto value = [&](const char* flag) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = std::string(flag) + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--window") {
            o.window = true;
        } else if (a == "--script") {
            const std::string* v = value("--script");
            if (!v) return std::nullopt;
            o.script = *v;
        } else if (a == "--data") {
            const std::string* v = value("--data");
            if (!v) return std::nullopt;
            o.dataDir = *v;
        } else if (a == "--readonly") {
            const std::string* v = value("--readonly");
            if (!v) return std::nullopt;
            o.readOnlyDir = *v;
        } else if (a == "--device") {
            o.device = true;
        } else if (a == "--device=manual") {
            o.device = true;
            o.manualHost = true;
        } else if (a == "--clock") {
            const std::string* v = value("--clock");
            std::int64_t epoch = 0;
            if (!v || !ParseNumber(*v, epoch)) {
                // With no value at all, `error` already holds the "needs a value" message and is
                // kept.
                if (v) error = "--clock takes whole seconds since 1970: " + *v;
                return std::nullopt;
            }
            o.clock = epoch;
        } else if (a == "--host-fail") {
            const std::string* v = value("--host-fail");
            if (!v) return std::nullopt;
            o.hostFail.push_back(*v);
        } else if (a == "--seed") {
            const std::string* v = value("--seed");
            std::uint32_t seed = 0;
            if (!v || !ParseNumber(*v, seed)) {
                if (v) error = "--seed takes a whole number: " + *v;
                return std::nullopt;
            }
            o.seed = seed;
        } else {
            error = "unknown argument: " + a;
            return std::nullopt;
        }
    }
    // Checked after the loop so that the order of the flags does not matter.
    if (o.headless && o.window) {
        error = "--headless and --window do not go together";
        return std::nullopt;
    }
    if (!o.script.empty() && !o.headless && !o.window) {
        error = "--script goes with --headless or --window";
        return std::nullopt;
    }
    return o;
}

} // namespace engine
