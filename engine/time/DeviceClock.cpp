#include "engine/time/DeviceClock.h"

#include <chrono>
#include <cmath>

namespace engine {
namespace {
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
} // namespace

std::int64_t DeviceClock::NowMillis() {
    return clock().manual ? static_cast<std::int64_t>(std::floor(clock().millis)) : SystemMillis();
}
std::int64_t DeviceClock::NowSeconds() {
    const std::int64_t ms = NowMillis();
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}
void DeviceClock::Set(std::int64_t epochSeconds) { SetMillis(epochSeconds * 1000); }
void DeviceClock::SetMillis(std::int64_t epochMillis) {
    clock().manual = true;
    clock().millis = static_cast<double>(epochMillis);
}
void DeviceClock::Advance(double seconds) {
    if (!clock().manual) SetMillis(SystemMillis());
    clock().millis += seconds * 1000.0;
}
void DeviceClock::UseSystemClock() { clock().manual = false; }
bool DeviceClock::isManual() { return clock().manual; }
void DeviceClock::Tick(double unscaledSeconds) {
    if (clock().manual) clock().millis += unscaledSeconds * 1000.0;
}

} // namespace engine
