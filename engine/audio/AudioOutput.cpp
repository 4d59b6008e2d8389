#include "engine/audio/AudioOutput.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"

namespace engine {
namespace {

constexpr float kSilentDecibels = -80.f;

// The parameter's value, or `otherwise` where the mixer does not expose it.
float Parameter(const AudioMixer& mixer, const char* name, float otherwise) {
    if (!mixer.HasParameter(name)) return otherwise;
    float v = otherwise;
    mixer.GetFloat(name, v);
    return v;
}

float GroupGain(const AudioSource& source, const AudioMixer& mixer) {
    const auto& group = source.outputAudioMixerGroup();
    if (!group) return 1.f;
    if (group->name() == AudioOutput::kMusicGroup)
        return AudioOutput::DecibelsToGain(Parameter(mixer, AudioMixer::kMusicVolume, 0.f));
    if (group->name() == AudioOutput::kSfxGroup)
        return AudioOutput::DecibelsToGain(Parameter(mixer, AudioMixer::kMasterSFXVolume, 0.f));
    return 1.f;
}

} // namespace

float AudioOutput::DecibelsToGain(float decibels) {
    if (!(decibels > kSilentDecibels)) return 0.f;
    return std::pow(10.f, decibels / 20.f);
}

AudioOutput::Bus& AudioOutput::BusOf(const std::shared_ptr<AudioMixer>& mixer) {
    for (Bus& b : buses_)
        if (b.key == mixer.get() && b.mixer.lock() == mixer) return b;
    Bus b;
    b.mixer = mixer;
    b.key = mixer.get();
    buses_.push_back(std::move(b));
    return buses_.back();
}

AudioOutput::ShiftedBus& AudioOutput::ShiftedBusOf(const std::shared_ptr<AudioMixerGroup>& group) {
    for (ShiftedBus& b : shifted_)
        if (b.key == group.get() && b.group.lock() == group) return b;
    ShiftedBus b;
    b.group = group;
    b.key = group.get();
    shifted_.push_back(std::move(b));
    return shifted_.back();
}

void AudioOutput::Begin(std::vector<float>& samples, bool& used, std::size_t size) {
    if (used) return;
    samples.assign(size, 0.f);
    used = true;
}

void AudioOutput::Mix(std::span<float> out, int channels, int rate) {
    std::erase_if(buses_, [](const Bus& b) { return b.mixer.expired(); });
    std::erase_if(shifted_, [](const ShiftedBus& b) { return b.group.expired(); });
    if (AudioListener::pause() || channels < 1 || rate < 1) return;
    const float listener = AudioListener::volume();
    for (Bus& b : buses_) b.used = false;
    for (ShiftedBus& b : shifted_) b.used = false;
    for (const AudioSource* s : AudioSource::All()) {
        if (!s->isActiveAndEnabled() || !s->isPlaying()) continue;
        const auto& group = s->outputAudioMixerGroup();
        std::shared_ptr<AudioMixer> mixer;
        if (group) mixer = group->audioMixer();
        if (!mixer) mixer = AudioMixer::Default();
        const float gain = listener * GroupGain(*s, *mixer);
        if (group && group->hasPitchShift()) {
            ShiftedBus& bus = ShiftedBusOf(group);
            Begin(bus.samples, bus.used, out.size());
            s->Render(bus.samples, channels, rate, gain);
        } else {
            Bus& bus = BusOf(mixer);
            Begin(bus.samples, bus.used, out.size());
            s->Render(bus.samples, channels, rate, gain);
        }
    }
    // A shifted group keeps running while its last sound is still in the shift's windows.
    for (ShiftedBus& b : shifted_) {
        const auto group = b.group.lock();
        if (!group || (!b.used && b.stream->pending() == 0)) continue;
        if (!b.used) b.samples.assign(out.size(), 0.f);
        b.shifted.assign(out.size(), 0.f);
        float ratio = 1.f;
        int window = 0;
        if (group->PitchShiftSettings(ratio, window))
            b.stream->Process(b.samples, b.shifted, channels, rate, ratio, window);
        else
            b.shifted = b.samples;
        std::shared_ptr<AudioMixer> mixer = group->audioMixer();
        if (!mixer) mixer = AudioMixer::Default();
        Bus& bus = BusOf(mixer);
        Begin(bus.samples, bus.used, out.size());
        for (std::size_t i = 0; i < out.size(); ++i) bus.samples[i] += b.shifted[i];
    }
    for (Bus& b : buses_) {
        const std::shared_ptr<AudioMixer> mixer = b.mixer.lock();
        if (!mixer || !b.used) continue;
        const float master = DecibelsToGain(Parameter(*mixer, AudioMixer::kMasterVolume, 0.f));
        for (std::size_t i = 0; i < out.size(); ++i) out[i] += b.samples[i] * master;
    }
}

} // namespace engine
