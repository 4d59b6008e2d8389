#pragma once
#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

namespace testkit {

// The frequency in Hz of the strongest tone in `samples` at `rate`: the peak of a Hann-
// windowed spectrum with zero padding, refined between its neighbours.
inline double PeakFrequency(std::span<const float> samples, int rate) {
    const std::size_t n = samples.size();
    std::size_t size = 1;
    while (size < 4 * n) size <<= 1;
    // A plain DFT over the bins near audible pitches is enough and needs no FFT of our own.
    const double binHz = static_cast<double>(rate) / static_cast<double>(size);
    const int lo = static_cast<int>(50 / binHz), hi = static_cast<int>(2000 / binHz);
    std::vector<double> windowed(n);
    for (std::size_t i = 0; i < n; ++i)
        windowed[i] = samples[i] * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n - 1)));
    auto magnitude = [&](int k) {
        // Goertzel at bin k of the padded length.
        const double w = 2 * std::numbers::pi * k / static_cast<double>(size);
        const double c = 2 * std::cos(w);
        double s1 = 0, s2 = 0;
        for (double x : windowed) {
            const double s0 = x + c * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        return std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - c * s1 * s2));
    };
    std::vector<double> mags(static_cast<std::size_t>(hi - lo + 1));
    for (int k = lo; k <= hi; ++k) mags[static_cast<std::size_t>(k - lo)] = magnitude(k);
    const auto best = std::max_element(mags.begin() + 1, mags.end() - 1);
    const double a = *(best - 1), b = *best, c = *(best + 1);
    const double denom = a - 2 * b + c;
    const double shift = denom != 0 ? 0.5 * (a - c) / denom : 0;
    return (lo + static_cast<double>(best - mags.begin()) + shift) * binHz;
}

// A sine of `hz` at `rate` Hz, `frames` long.
inline std::vector<float> Sine(double hz, float amplitude, int frames, int rate) {
    std::vector<float> s(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i)
        s[static_cast<std::size_t>(i)] = amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hz * i / rate));
    return s;
}

} // namespace testkit
