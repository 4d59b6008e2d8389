#pragma once
#include <cstdint>

namespace engine {

// The phone's wall clock in UTC. Normally the system clock; tests and the headless driver
// set it, and then it runs on with the frames' unscaled time from the value set. A clock set
// or moved past what 64-bit milliseconds hold stops at that limit.
class DeviceClock {
public:
    static std::int64_t NowSeconds();   // whole seconds since 1970-01-01 UTC
    static std::int64_t NowMillis();    // milliseconds since 1970-01-01 UTC
    static void Set(std::int64_t epochSeconds);
    static void SetMillis(std::int64_t epochMillis);
    static void Advance(double seconds);
    static void UseSystemClock();
    static bool isManual();
    // Called by the frame loop with each frame's unscaled length.
    static void Tick(double unscaledSeconds);
};

} // namespace engine
