/*
 * Compute weights the samples into a work buffer, transforms it in place and writes the scaled
 * magnitudes of its first half. For real input the second half mirrors the first, so it is not
 * read. The buffer belongs to the object, so two threads must not compute on the same one at once.
 */
#include "engine/audio/Spectrum.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace engine {

double Spectrum::Weight(FFTWindow window, int i, int n) {
    // Runs from 0 to 1 with both ends included, so Triangle is 0 at the first and last sample. n
    // must be above 1.
    const double x = static_cast<double>(i) / static_cast<double>(n - 1);
    const double tau = 2.0 * std::numbers::pi;
    switch (window) {
    case FFTWindow::Rectangular:
        return 1.0;
    case FFTWindow::Triangle:
        return 1.0 - std::fabs(2.0 * x - 1.0);
    case FFTWindow::Hamming:
        return 0.54 - 0.46 * std::cos(tau * x);
    case FFTWindow::Hanning:
        return 0.5 - 0.5 * std::cos(tau * x);
    case FFTWindow::Blackman:
        return 0.42 - 0.5 * std::cos(tau * x) + 0.08 * std::cos(2 * tau * x);
    case FFTWindow::BlackmanHarris:
        return 0.35875 - 0.48829 * std::cos(tau * x) + 0.14128 * std::cos(2 * tau * x) - 0.01168 * std::cos(3 * tau * x);
    }
    return 1.0;
}

// In-place iterative radix-2 FFT; the size is a power of two.
void Spectrum::Transform(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    // Puts the values in bit-reversed order, with j as the reverse of i. For n = 8, 1 swaps with 4
    // and 3 with 6; testing i < j swaps a pair once, not back again.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j |= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    // Each pass joins neighbouring transforms of len / 2 values into one of len, which relies on
    // the reordering above.
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const double angle = -2.0 * std::numbers::pi / static_cast<double>(len);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (std::size_t start = 0; start < n; start += len) {
            std::complex<double> w(1.0, 0.0);
            for (std::size_t k = 0; k < len / 2; ++k) {
                const std::complex<double> even = a[start + k];
                const std::complex<double> odd = a[start + k + len / 2] * w;
                a[start + k] = even + odd;
                a[start + k + len / 2] = even - odd;
                w *= step;
            }
        }
    }
}

void Spectrum::Compute(const float* samples, int size, FFTWindow window, float* out) {
    const int n = 2 * size;
    work_.resize(static_cast<std::size_t>(n));
    double weightSum = 0.0;
    for (int i = 0; i < n; ++i) {
        const double w = Weight(window, i, n);
        weightSum += w;
        work_[static_cast<std::size_t>(i)] = {samples[i] * w, 0.0};
    }
    Transform(work_);
    for (int k = 0; k < size; ++k) out[k] = static_cast<float>(std::abs(work_[static_cast<std::size_t>(k)]) / weightSum);
}

} // namespace engine
