/*
 * Converts the variant argument of a by-name call to an int, float, bool or text. Each conversion
 * tests the held alternatives in turn and leaves text for last, so the final std::get always finds
 * a string. DescribeArg builds on ArgToString for log messages, quoting text so that it differs
 * from a number of the same spelling.
 */
#include "engine/core/MethodArg.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}
} // namespace

std::optional<int> ArgToInt(const MethodArg& arg) {
    if (std::holds_alternative<std::monostate>(arg)) return 0;
    if (auto* i = std::get_if<int>(&arg)) return *i;
    // The cast drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
    if (auto* f = std::get_if<float>(&arg)) return static_cast<int>(*f);
    if (auto* b = std::get_if<bool>(&arg)) return *b ? 1 : 0;
    const std::string s = Trim(std::get<std::string>(arg));
    int v = 0;
    const char* first = s.data();
    // std::from_chars accepts a minus sign but no plus, so " +7 " is trimmed, steps past the plus
    // and parses as 7.
    if (!s.empty() && s[0] == '+') ++first;
    auto [p, ec] = std::from_chars(first, s.data() + s.size(), v);
    // The whole text must be used up, so "12abc" and "3.5" fail; a number beyond the range of int
    // fails through ec.
    if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

std::optional<float> ArgToFloat(const MethodArg& arg) {
    if (std::holds_alternative<std::monostate>(arg)) return 0.f;
    if (auto* i = std::get_if<int>(&arg)) return static_cast<float>(*i);
    if (auto* f = std::get_if<float>(&arg)) return *f;
    if (auto* b = std::get_if<bool>(&arg)) return *b ? 1.f : 0.f;
    const std::string s = Trim(std::get<std::string>(arg));
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    const float v = std::strtof(s.c_str(), &end);
    // strtof also reads "inf" and "nan", and returns infinity for "1e50"; the finite check rejects
    // all three.
    if (end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<bool> ArgToBool(const MethodArg& arg) {
    if (std::holds_alternative<std::monostate>(arg)) return false;
    if (auto* i = std::get_if<int>(&arg)) return *i != 0;
    if (auto* f = std::get_if<float>(&arg)) return *f != 0.f;
    if (auto* b = std::get_if<bool>(&arg)) return *b;
    const std::string s = Trim(std::get<std::string>(arg));
    // Only these exact spellings count: the text "2" gives nullopt, although the int 2 converts to
    // true.
    if (s == "true" || s == "True" || s == "1") return true;
    if (s == "false" || s == "False" || s == "0") return false;
    return std::nullopt;
}

std::string FloatToText(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    // In fixed notation the largest float takes 39 digits and the tiniest ones around 50
    // characters, so the conversion cannot run out of room.
    char buf[128];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    (void)ec;
    return std::string(buf, p);
}

std::string ArgToString(const MethodArg& arg) {
    if (std::holds_alternative<std::monostate>(arg)) return {};
    if (auto* i = std::get_if<int>(&arg)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&arg)) return FloatToText(*f);
    if (auto* b = std::get_if<bool>(&arg)) return *b ? "True" : "False";
    return std::get<std::string>(arg);
}

std::string DescribeArg(const MethodArg& arg) {
    if (std::holds_alternative<std::monostate>(arg)) return "(none)";
    if (std::holds_alternative<std::string>(arg)) return "\"" + std::get<std::string>(arg) + "\"";
    return ArgToString(arg);
}

} // namespace engine
