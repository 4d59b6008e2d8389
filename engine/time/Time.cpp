/*
 * Answers every clock query from one shared State, created on first use. The setters here change
 * only the time scale and the frame length; advancing the clocks is left to Engine, the friend
 * class. During a fixed step time() switches to the fixed clock, while timeAsDouble() stays on
 * game time.
 */
#include "engine/time/Time.h"

#include <cmath>

namespace engine {

Time::State& Time::state() {
    static State s;
    return s;
}

float Time::deltaTime() {
    const State& s = state();
    return s.inFixed ? kFixedStep * s.timeScale : static_cast<float>(s.delta);
}
float Time::unscaledDeltaTime() { return static_cast<float>(state().unscaledDelta); }
float Time::time() { return state().inFixed ? static_cast<float>(state().fixedTime) : static_cast<float>(state().time); }
double Time::timeAsDouble() { return state().time; }
float Time::unscaledTime() { return static_cast<float>(state().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(state().unscaledTime); }
float Time::timeSinceLevelLoad() { return static_cast<float>(state().time - state().levelLoadTime); }
float Time::fixedTime() { return static_cast<float>(state().fixedTime); }
std::int64_t Time::frameCount() { return state().frameCount; }
float Time::timeScale() { return state().timeScale; }
void Time::SetTimeScale(float scale) {
    // Negative, infinite and NaN scales all become 0, which stops scaled time.
    state().timeScale = (std::isfinite(scale) && scale > 0.f) ? scale : 0.f;
}
std::int64_t Time::fixedStepCount() { return state().fixedStepCount; }
double Time::unscaledTimeAsDouble() { return state().unscaledTime; }
bool Time::inFixedTimeStep() { return state().inFixed; }
double Time::frameLength() { return state().frameLength; }
void Time::SetFrameLength(double seconds) {
    // Zero, negative and NaN lengths are ignored and the previous one stays.
    if (seconds > 0) state().frameLength = seconds;
}

} // namespace engine
