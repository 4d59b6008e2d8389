#include "engine/audio/PitchShiftEffect.h"

#include <algorithm>

#include "engine/audio/PitchShiftStream.h"

namespace engine {

void PitchShiftEffect::Process(std::span<const float> in, std::span<float> out, int channels, int rate, float ratio,
                               int windowSamples) {
    std::fill(out.begin(), out.end(), 0.f);
    if (channels < 1 || rate < 1) return;
    const std::size_t n = std::min(in.size(), out.size()) / static_cast<std::size_t>(channels) * channels;
    if (n == 0) return;
    // A fresh stream, emptied at the block's end, so the block's first frame lines up.
    PitchShiftStream stream;
    stream.Put(in.first(n), channels, rate, ratio, windowSamples);
    stream.Flush();
    stream.Receive(out.first(n));
}

} // namespace engine
