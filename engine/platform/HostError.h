#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A call to the phone's host activity failed. This is the one failure the engine carries
// as an exception; the code that speaks to the host catches it there and decides what the
// failure means.
class HostError : public std::runtime_error {
public:
    explicit HostError(const std::string& what);
};

} // namespace engine
