#pragma once
#include <span>

namespace engine {

// A pitch shift that keeps a sound's length, on SoundTouch: the sound is stretched in time by
// overlapping windows and resampled back to its length, so a ratio of 2 is an octave up and
// 0.5 an octave down. Each call shifts one block on its own, its first frame lined up with
// the block's first frame.
class PitchShiftEffect {
public:
    // Shifts `frames` interleaved frames of `channels` channels at `rate` Hz from `in` into
    // `out` (both frames * channels values). `ratio` is taken as it is within 0.5 to 2
    // (clamped outside, and 1 when not a number); `windowSamples` is the length of the
    // stretch's windows, clamped to 256 to 8192. Whatever the effect has not given out by
    // the block's end is silence.
    static void Process(std::span<const float> in, std::span<float> out, int channels, int rate, float ratio,
                        int windowSamples);

    static constexpr float kMinRatio = 0.5f;
    static constexpr float kMaxRatio = 2.f;
    static constexpr int kMinWindow = 256;
    static constexpr int kMaxWindow = 8192;

private:
    PitchShiftEffect() = delete;
};

} // namespace engine
