#pragma once

namespace engine {

// The window a spectrum is taken through (AudioSource::GetSpectrumData).
enum class FFTWindow { Rectangular, Triangle, Hamming, Hanning, Blackman, BlackmanHarris };

} // namespace engine
