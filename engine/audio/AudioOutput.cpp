/*
 * Mixes the playing sources into one output block in three stages. Sources are first rendered into
 * the bus of their mixer, or into their group's own bus when that group has a pitch shift; the
 * shifted buses are then processed and added to their mixers' buses; last, each used mixer bus is
 * scaled by its master volume and added to the output. Buses persist between calls because a shift
 * stream carries sound over from one block to the next.
 */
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
    // The gain goes by the group's exact name; a group with another name plays at gain 1.
    if (group->name() == AudioOutput::kMusicGroup)
        return AudioOutput::DecibelsToGain(Parameter(mixer, AudioMixer::kMusicVolume, 0.f));
    if (group->name() == AudioOutput::kSfxGroup)
        return AudioOutput::DecibelsToGain(Parameter(mixer, AudioMixer::kMasterSFXVolume, 0.f));
    return 1.f;
}

// The mixer a source of `group` plays through: the group's, else the default one.
std::shared_ptr<AudioMixer> MixerOf(const AudioMixerGroup* group) {
    std::shared_ptr<AudioMixer> mixer = group ? group->audioMixer() : nullptr;
    return mixer ? mixer : AudioMixer::Default();
}

// The bus of `owner` in `buses`, added when it has none yet.
template <class B, class Owner>
B& BusOf(std::vector<B>& buses, const std::shared_ptr<Owner>& owner) {
    // The raw pointer is a quick first test. The weak pointer must match too, because a new object
    // can get the address of one that has been destroyed.
    for (B& b : buses)
        if (b.key == owner.get() && b.owner.lock() == owner) return b;
    B b;
    b.owner = owner;
    b.key = owner.get();
    buses.push_back(std::move(b));
    return buses.back();
}

} // namespace

float AudioOutput::DecibelsToGain(float decibels) {
    // Written as a negated comparison so that NaN also ends up silent.
    if (!(decibels > kSilentDecibels)) return 0.f;
    // For example, 0 dB gives 1, and -20 dB gives 10 to the power -1, a gain of 0.1.
    return std::pow(10.f, decibels / 20.f);
}

void AudioOutput::Mix(std::span<float> out, int channels, int rate) {
    // Done before the pause check, so buses of vanished owners are dropped even while paused.
    std::erase_if(buses_, [](const Bus& b) { return b.owner.expired(); });
    std::erase_if(shifted_, [](const ShiftedBus& b) { return b.owner.expired(); });
    if (AudioListener::pause() || channels < 1 || rate < 1) return;
    const float listener = AudioListener::volume();
    // Clearing the flag makes Begin zero the bus at its first use in this block; later Begin calls
    // leave the sum alone.
    for (Bus& b : buses_) b.used = false;
    for (ShiftedBus& b : shifted_) b.used = false;
    for (const AudioSource* s : AudioSource::All()) {
        if (!s->isActiveAndEnabled() || !s->isPlaying()) continue;
        const auto& group = s->outputAudioMixerGroup();
        const std::shared_ptr<AudioMixer> mixer = MixerOf(group.get());
        std::vector<float>* samples = nullptr;
        if (group && group->hasPitchShift()) {
            ShiftedBus& bus = BusOf(shifted_, group);
            bus.Begin(out.size());
            samples = &bus.samples;
        } else {
            Bus& bus = BusOf(buses_, mixer);
            bus.Begin(out.size());
            samples = &bus.samples;
        }
        s->Render(*samples, channels, rate, listener * GroupGain(*s, *mixer));
    }
    // A shifted group keeps running while its last sound is still in the shift's windows.
    for (ShiftedBus& b : shifted_) {
        const auto group = b.owner.lock();
        // A group with no source in this block is still fed a block of silence while its stream
        // has sound pending, so the tail is not cut off.
        if (!group || (!b.used && b.stream->pending() == 0)) continue;
        b.Begin(out.size());
        b.shifted.assign(out.size(), 0.f);
        float ratio = 1.f;
        int window = 0;
        if (group->PitchShiftSettings(ratio, window))
            b.stream->Process(b.samples, b.shifted, channels, rate, ratio, window);
        else
            b.shifted = b.samples;
        // This may add a bus to buses_, which is why the loop over buses_ comes afterwards: it
        // then also picks up a mixer whose sole sound is a shifted tail.
        Bus& bus = BusOf(buses_, MixerOf(group.get()));
        bus.Begin(out.size());
        for (std::size_t i = 0; i < out.size(); ++i) bus.samples[i] += b.shifted[i];
    }
    for (Bus& b : buses_) {
        const std::shared_ptr<AudioMixer> mixer = b.owner.lock();
        if (!mixer || !b.used) continue;
        const float master = DecibelsToGain(Parameter(*mixer, AudioMixer::kMasterVolume, 0.f));
        for (std::size_t i = 0; i < out.size(); ++i) out[i] += b.samples[i] * master;
    }
}

} // namespace engine
