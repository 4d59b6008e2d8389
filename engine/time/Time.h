#pragma once
#include <cstdint>

namespace engine {

// The virtual frame clock. Game time is scaled by timeScale; unscaled and real time are
// not. During FixedUpdate, deltaTime() is the fixed step and time() the fixed time.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float timeSinceLevelLoad();
    static float fixedDeltaTime() { return kFixedStep; }
    static float fixedTime();
    static std::int64_t frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);
    static bool inFixedTimeStep();
    static std::int64_t fixedStepCount();
    static double unscaledTimeAsDouble();

    // Length of one frame in the headless loop.
    static double frameLength();
    static void SetFrameLength(double seconds);

    static constexpr float kFixedStep = 0.02f;
    // Waits and delays given as floats count as due within this much of their moment.
    static constexpr double kEpsilon = 1e-5;

private:
    friend class Engine;
    struct State {
        double time = 0, unscaledTime = 0, fixedTime = 0, levelLoadTime = 0;
        double delta = 0, unscaledDelta = 0;
        double frameLength = 1.0 / 60.0;
        float timeScale = 1.f;
        std::int64_t frameCount = 0;
        std::int64_t fixedStepCount = 0;
        bool inFixed = false;
    };
    static State& state();
};

} // namespace engine
