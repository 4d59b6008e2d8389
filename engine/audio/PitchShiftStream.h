#pragma once
#include <memory>
#include <span>

namespace soundtouch {
class SoundTouch;
}

namespace engine {

// The pitch shift's one SoundTouch, kept across calls: the loudspeaker's mix feeds it block
// after block (so the joins are as smooth as inside a block), and PitchShiftEffect runs one
// block through a fresh one. What comes out lags what went in by the stretch's windows.
class PitchShiftStream {
public:
    PitchShiftStream();
    ~PitchShiftStream();
    PitchShiftStream(const PitchShiftStream&) = delete;
    PitchShiftStream& operator=(const PitchShiftStream&) = delete;

    // Feeds `in` and writes as many frames into `out` (both interleaved, `channels` a frame);
    // until the first sound has come through, and whenever the input runs dry, the output is
    // silence. `ratio` is held within 0.5 to 2 (1 when not a number) and `windowSamples` within
    // 256 to 8192; a change of rate or channels starts the stream again.
    void Process(std::span<const float> in, std::span<float> out, int channels, int rate, float ratio,
                 int windowSamples);
    // The parts of Process: feed, let the windows still held go through, take what is ready
    // (the frames written; the rest of `out` is left as it was).
    void Put(std::span<const float> in, int channels, int rate, float ratio, int windowSamples);
    void Flush();
    int Receive(std::span<float> out);
    // Frames fed but not given out yet.
    int pending() const;

private:
    std::unique_ptr<soundtouch::SoundTouch> st_;
    int channels_ = 0, rate_ = 0, windowSamples_ = 0;
    float ratio_ = 1.f;
};

} // namespace engine
