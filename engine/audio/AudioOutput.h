#pragma once
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/PitchShiftStream.h"

namespace engine {

class AudioMixer;
class AudioMixerGroup;

// What the loudspeaker plays: every source's sound over the coming stretch, mixed.
//
// A source plays through its output group's mixer, or through the default mixer when it
// has none, at its own pitch (its playback rate). A group named "Music" follows the
// mixer's "MusicVolume" and one named "SFX" its "MasterSFXVolume"; the whole mixer follows
// "MasterVolume" (decibels; -80 and below are silent). A parameter the mixer does not
// expose leaves the sound as it is. The listener's volume scales everything, and its pause
// silences everything. Each mixer's sources are summed on a bus of their own before its
// master volume, so that an effect of the mixer has its sound apart. A group that carries a
// pitch shift has a bus of its own too, shifted as one stream (so it lags by the shift's
// windows) and then added to its mixer's bus.
class AudioOutput {
public:
    // Adds the next out.size() / channels frames at `rate` Hz to `out` (interleaved).
    // Sources do not move on: the frame step does that.
    void Mix(std::span<float> out, int channels, int rate);

    static float DecibelsToGain(float decibels);
    static constexpr const char* kMusicGroup = "Music";
    static constexpr const char* kSfxGroup = "SFX";

private:
    // The sum of one owner's sources (a mixer, or a group with a pitch shift) over a block.
    template <class Owner>
    struct BusFor {
        std::weak_ptr<Owner> owner;
        const Owner* key = nullptr;
        std::vector<float> samples;
        bool used = false;
        // Zeroed for this block at its first use.
        void Begin(std::size_t size) {
            if (used) return;
            samples.assign(size, 0.f);
            used = true;
        }
    };
    struct Bus : BusFor<AudioMixer> {};
    struct ShiftedBus : BusFor<AudioMixerGroup> {
        std::vector<float> shifted;
        std::unique_ptr<PitchShiftStream> stream = std::make_unique<PitchShiftStream>();
    };
    std::vector<Bus> buses_;
    std::vector<ShiftedBus> shifted_;
};

} // namespace engine
