#pragma once
#include <memory>
#include <span>

namespace soundtouch {
class SoundTouch;
}

namespace engine {

// The pitch shift for sound that goes on block after block (the loudspeaker's mix): one
// SoundTouch keeps its windows across blocks, so the joins are as smooth as inside a block.
// What comes out lags what went in by the stretch's windows; until the first sound has come
// through, and whenever the input runs dry, the output is silence.
class PitchShiftStream {
public:
    PitchShiftStream();
    ~PitchShiftStream();
    PitchShiftStream(const PitchShiftStream&) = delete;
    PitchShiftStream& operator=(const PitchShiftStream&) = delete;

    // Feeds `in` and writes as many frames into `out` (both interleaved, `channels` a frame).
    // `ratio` and `windowSamples` are held as PitchShiftEffect holds them; a change of rate or
    // channels starts the stream again.
    void Process(std::span<const float> in, std::span<float> out, int channels, int rate, float ratio,
                 int windowSamples);
    // Frames fed but not given out yet.
    int pending() const;

private:
    std::unique_ptr<soundtouch::SoundTouch> st_;
    int channels_ = 0, rate_ = 0, windowSamples_ = 0;
    float ratio_ = 1.f;
};

} // namespace engine
