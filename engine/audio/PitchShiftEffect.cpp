#include "engine/audio/PitchShiftEffect.h"

#include <SoundTouch.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// SoundTouch moves its buffers on every put, so a long block goes in in pieces.
constexpr int kChunkFrames = 4096;
} // namespace

void PitchShiftEffect::Process(std::span<const float> in, std::span<float> out, int channels, int rate, float ratio,
                               int windowSamples) {
    std::fill(out.begin(), out.end(), 0.f);
    if (channels < 1 || rate < 1) return;
    const int frames = static_cast<int>(std::min(in.size(), out.size()) / static_cast<std::size_t>(channels));
    if (frames < 1) return;
    if (std::isnan(ratio)) ratio = 1.f;
    ratio = std::clamp(ratio, kMinRatio, kMaxRatio);
    const int window = std::clamp(windowSamples, kMinWindow, kMaxWindow);

    soundtouch::SoundTouch st;
    st.setSampleRate(static_cast<unsigned>(rate));
    st.setChannels(static_cast<unsigned>(channels));
    st.setPitch(ratio);
    st.setSetting(SETTING_SEQUENCE_MS, std::max(1, static_cast<int>(std::lround(window * 1000.0 / rate))));
    st.setSetting(SETTING_USE_QUICKSEEK, 1);
    for (int at = 0; at < frames; at += kChunkFrames) {
        const int n = std::min(kChunkFrames, frames - at);
        st.putSamples(in.data() + static_cast<std::size_t>(at) * channels, static_cast<unsigned>(n));
    }
    st.flush();
    int got = 0;
    while (got < frames) {
        const unsigned r =
            st.receiveSamples(out.data() + static_cast<std::size_t>(got) * channels, static_cast<unsigned>(frames - got));
        if (r == 0) break;
        got += static_cast<int>(r);
    }
}

} // namespace engine
