#include "engine/audio/AudioMixerGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/PitchShiftEffect.h"

namespace engine {

void AudioMixerGroup::SetPitchShift(std::string ratioParameter, std::string windowParameter) {
    pitchShift_ = PitchShift{std::move(ratioParameter), std::move(windowParameter)};
}

void AudioMixerGroup::Apply(std::span<const float> in, std::span<float> out, int channels, int rate) const {
    const std::size_t n = std::min(in.size(), out.size());
    float ratio = 1.f, window = 0.f;
    const auto mixer = mixer_.lock();
    if (!pitchShift_ || !mixer || !mixer->HasParameter(pitchShift_->ratio) || !mixer->HasParameter(pitchShift_->window) ||
        !mixer->GetFloat(pitchShift_->ratio, ratio) || !mixer->GetFloat(pitchShift_->window, window)) {
        std::copy_n(in.begin(), n, out.begin());
        return;
    }
    const int windowSamples = std::isfinite(window) ? static_cast<int>(std::clamp(window, -1e6f, 1e6f)) : 0;
    PitchShiftEffect::Process(in.first(n), out.first(n), channels, rate, ratio, windowSamples);
}

} // namespace engine
