/*
 * Appends logged texts to one process-wide buffer that all the calls below share. Info, Warning
 * and Error go through Write, which trims a full buffer, stores the line and then echoes it if
 * asked. An index into the buffer marks how far TakeNew has read.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
struct Sink {
    std::vector<std::string> lines;
    std::size_t taken = 0;
    bool echo = false;
};
Sink& sink() {
    static Sink s;
    return s;
}
// Keep memory bounded in a long run: forget the oldest half once the buffer is large.
constexpr std::size_t kMaxLines = 200000;
} // namespace

void Log::Info(std::string_view text) { Write(Level::Info, text); }
void Log::Warning(std::string_view text) { Write(Level::Warning, text); }
void Log::Error(std::string_view text) { Write(Level::Error, text); }

void Log::Write(Level level, std::string_view text) {
    Sink& s = sink();
    if (s.lines.size() >= kMaxLines) {
        const std::size_t drop = kMaxLines / 2;
        s.lines.erase(s.lines.begin(), s.lines.begin() + static_cast<std::ptrdiff_t>(drop));
        // The read mark moves back with the erased lines: 150000 becomes 50000 after a drop of
        // 100000. A mark inside the dropped half becomes 0, so unread lines there never reach
        // TakeNew.
        s.taken = s.taken > drop ? s.taken - drop : 0;
    }
    s.lines.emplace_back(text);
    if (s.echo) {
        const char* tag = level == Level::Error ? "error" : level == Level::Warning ? "warning" : "info";
        // A string_view need not end in a null character, so its length is passed as the
        // precision.
        std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(text.size()), text.data());
    }
}

const std::vector<std::string>& Log::Lines() { return sink().lines; }

std::vector<std::string> Log::TakeNew() {
    Sink& s = sink();
    std::vector<std::string> out(s.lines.begin() + static_cast<std::ptrdiff_t>(s.taken), s.lines.end());
    s.taken = s.lines.size();
    return out;
}

bool Log::Contains(std::string_view fragment) { return Count(fragment) > 0; }

std::size_t Log::Count(std::string_view fragment) {
    std::size_t n = 0;
    for (const auto& line : sink().lines)
        if (line.find(fragment) != std::string::npos) ++n;
    return n;
}

void Log::Clear() {
    sink().lines.clear();
    sink().taken = 0;
}

void Log::SetEcho(bool echoToStderr) { sink().echo = echoToStderr; }

} // namespace engine
