#pragma once
#include <cstdint>

// The start-up state of a registry manager. Only Started is ever assigned.
enum class ManagerStatus : std::int32_t { Shutdown = 0, Initializing = 1, Started = 2 };
