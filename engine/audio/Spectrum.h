#pragma once
#include <complex>
#include <vector>

#include "engine/audio/FFTWindow.h"

namespace engine {

// The magnitude spectrum of a block of samples: the block is weighted by a window and
// put through a radix-2 FFT. For a block of 2 * size samples at rate R, bin k of the
// `size` bins covers the frequency k * R / (2 * size), bin 0 being the constant part and
// the last bin lying just below half the rate. Magnitudes are divided by the window's
// sum, so a sine of amplitude A that falls on a bin shows about A / 2 there.
class Spectrum {
public:
    static bool ValidSize(int size) { return size >= 64 && size <= 8192 && (size & (size - 1)) == 0; }

    // `samples` holds 2 * size values; `out` receives size magnitudes. `size` must be valid.
    void Compute(const float* samples, int size, FFTWindow window, float* out);

private:
    static double Weight(FFTWindow window, int i, int n);
    static void Transform(std::vector<std::complex<double>>& data);

    std::vector<std::complex<double>> work_;  // reused between calls
};

} // namespace engine
