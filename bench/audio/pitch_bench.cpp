// Pitch-shifts ten seconds of 44.1 kHz mono at ratio 1.5 with windows of 2048 samples through
// the mixer's effect, and prints how many times faster than real time that ran (the best of
// a few runs, so a busy machine shows less).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "engine/audio/PitchShiftEffect.h"

int main() {
    constexpr int kRate = 44100;
    constexpr double kSeconds = 10;
    constexpr int kFrames = static_cast<int>(kRate * kSeconds);
    std::vector<float> in(kFrames), out(kFrames);
    for (int i = 0; i < kFrames; ++i) {
        // A voice-like sound: a few harmonics that glide, so the windows find no easy match.
        const double t = static_cast<double>(i) / kRate;
        const double f = 180 + 60 * std::sin(2 * std::numbers::pi * 0.5 * t);
        in[static_cast<std::size_t>(i)] = static_cast<float>(0.3 * std::sin(2 * std::numbers::pi * f * t) +
                                                             0.15 * std::sin(4 * std::numbers::pi * f * t) +
                                                             0.05 * std::sin(6 * std::numbers::pi * f * t));
    }
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        engine::PitchShiftEffect::Process(in, out, 1, kRate, 1.5f, 2048);
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::printf("pitch shift: %.0fx real time\n", kSeconds / best);
    return 0;
}
