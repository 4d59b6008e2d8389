#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The one log sink of the program. Every line the game or the engine logs is kept
// in order, so tests and the headless driver can read exactly what was logged.
// Echoing to standard error is off unless the program turns it on.
class Log {
public:
    enum class Level { Info, Warning, Error };

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(Level level, std::string_view text);

    // Every line logged since the last Clear(), oldest first (texts only).
    static const std::vector<std::string>& Lines();
    // The lines logged since the previous call of TakeNew().
    static std::vector<std::string> TakeNew();
    // True when some line logged since the last Clear() contains `fragment`.
    static bool Contains(std::string_view fragment);
    static std::size_t Count(std::string_view fragment);
    static void Clear();

    static void SetEcho(bool echoToStderr);

private:
    Log() = delete;
};

} // namespace engine
