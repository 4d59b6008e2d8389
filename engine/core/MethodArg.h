#pragma once
#include <optional>
#include <string>
#include <variant>

namespace engine {

// The optional argument of a by-name call: nothing, an int, a float, a bool or a text.
using MethodArg = std::variant<std::monostate, int, float, bool, std::string>;

// Conversions from any argument to the type a method takes. A text is parsed; one that
// does not parse gives nullopt (the caller logs and uses the type's zero value).
std::optional<int> ArgToInt(const MethodArg& arg);
std::optional<float> ArgToFloat(const MethodArg& arg);
std::optional<bool> ArgToBool(const MethodArg& arg);
std::string ArgToString(const MethodArg& arg);
std::string DescribeArg(const MethodArg& arg);

// Shortest text form of a float that reads back to the same value ("12", "0.1", "-3.5").
std::string FloatToText(float v);

} // namespace engine
