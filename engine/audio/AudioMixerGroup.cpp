/*
 * Binds a group to two parameter names and looks their values up in the mixer on each use, so a
 * SetFloat on the mixer takes effect at the next Apply. If the lookup fails, Apply copies its
 * input.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/PitchShiftEffect.h"

namespace engine {

void AudioMixerGroup::SetPitchShift(std::string ratioParameter, std::string windowParameter) {
    pitchShift_ = PitchShift{std::move(ratioParameter), std::move(windowParameter)};
}

bool AudioMixerGroup::PitchShiftSettings(float& ratio, int& windowSamples) const {
    float r = 1.f, window = 0.f;
    const auto mixer = mixer_.lock();
    // HasParameter is asked first because GetFloat logs a warning for an unknown name, which would
    // repeat with each block.
    if (!pitchShift_ || !mixer || !mixer->HasParameter(pitchShift_->ratio) || !mixer->HasParameter(pitchShift_->window) ||
        !mixer->GetFloat(pitchShift_->ratio, r) || !mixer->GetFloat(pitchShift_->window, window))
        return false;
    ratio = r;
    // Clamped before the cast, since converting a float outside int's range is undefined; NaN and
    // infinities become 0.
    windowSamples = std::isfinite(window) ? static_cast<int>(std::clamp(window, -1e6f, 1e6f)) : 0;
    return true;
}

void AudioMixerGroup::Apply(std::span<const float> in, std::span<float> out, int channels, int rate) const {
    const std::size_t n = std::min(in.size(), out.size());
    float ratio = 1.f;
    int windowSamples = 0;
    if (!PitchShiftSettings(ratio, windowSamples)) {
        std::copy_n(in.begin(), n, out.begin());
        return;
    }
    PitchShiftEffect::Process(in.first(n), out.first(n), channels, rate, ratio, windowSamples);
}

} // namespace engine
