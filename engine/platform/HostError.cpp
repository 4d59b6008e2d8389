/*
 * Passes the failure text to std::runtime_error, whose what() gives it back.
 */
#include "engine/platform/HostError.h"

namespace engine {

HostError::HostError(const std::string& what) : std::runtime_error(what) {}

} // namespace engine
