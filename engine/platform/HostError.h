#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A call to the phone's host activity failed. This is the one failure the engine carries
// as an exception: the game lets it end the routine that was waiting on the host.
class HostError : public std::runtime_error {
public:
    explicit HostError(const std::string& what);
};

} // namespace engine
