#include "engine/time/DeviceClock.h"

#include <chrono>
#include <cmath>
#include <limits>

namespace engine {
namespace {
using Limits = std::numeric_limits<std::int64_t>;

// The clock holds milliseconds in a double and stays within what an int64 can give back:
// from -2^63 up to the largest double below 2^63. Beyond either end it saturates.
constexpr double kLowest = -9223372036854775808.0;
constexpr double kHighest = 9223372036854774784.0;

struct ClockState {
    bool manual = false;
    double millis = 0;  // while manual
};
ClockState& clock() {
    static ClockState c;
    return c;
}
std::int64_t SystemMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
// A time moved by `delta` milliseconds; a delta that is no number moves nothing.
double Moved(double millis, double delta) {
    if (std::isnan(delta)) return millis;
    const double moved = millis + delta;
    if (moved >= kHighest) return kHighest;
    if (moved <= kLowest) return kLowest;
    return moved;
}
} // namespace

std::int64_t DeviceClock::NowMillis() {
    return clock().manual ? static_cast<std::int64_t>(std::floor(clock().millis)) : SystemMillis();
}
std::int64_t DeviceClock::NowSeconds() {
    const std::int64_t ms = NowMillis();
    // Rounded down, also before 1970.
    return ms / 1000 - (ms % 1000 < 0 ? 1 : 0);
}
void DeviceClock::Set(std::int64_t epochSeconds) {
    if (epochSeconds > Limits::max() / 1000) return SetMillis(Limits::max());
    if (epochSeconds < Limits::min() / 1000) return SetMillis(Limits::min());
    SetMillis(epochSeconds * 1000);
}
void DeviceClock::SetMillis(std::int64_t epochMillis) {
    clock().manual = true;
    clock().millis = Moved(static_cast<double>(epochMillis), 0.0);
}
void DeviceClock::Advance(double seconds) {
    if (!clock().manual) SetMillis(SystemMillis());
    clock().millis = Moved(clock().millis, seconds * 1000.0);
}
void DeviceClock::UseSystemClock() { clock().manual = false; }
bool DeviceClock::isManual() { return clock().manual; }
void DeviceClock::Tick(double unscaledSeconds) {
    if (clock().manual) clock().millis = Moved(clock().millis, unscaledSeconds * 1000.0);
}

} // namespace engine
