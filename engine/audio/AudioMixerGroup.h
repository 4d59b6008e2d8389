#pragma once
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace engine {

class AudioMixer;

// A named output of a mixer that sources are routed to. Groups are made by their mixer
// (AudioMixer::AddGroup) and live as long as someone holds them.
//
// A group may carry a pitch shift (PitchShiftEffect) bound to two exposed parameters of its
// mixer: the ratio and the window in samples, read each time the effect runs. A parameter
// the mixer does not expose (or a mixer that is gone) leaves the sound unshifted.
class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, std::weak_ptr<AudioMixer> mixer) : name_(std::move(name)), mixer_(std::move(mixer)) {}

    const std::string& name() const { return name_; }
    // The mixer the group belongs to; empty once that mixer is gone.
    std::shared_ptr<AudioMixer> audioMixer() const { return mixer_.lock(); }

    void SetPitchShift(std::string ratioParameter, std::string windowParameter);
    bool hasPitchShift() const { return pitchShift_.has_value(); }
    // What the group's effects make of `in` (interleaved, `channels` a frame, `rate` Hz) into
    // `out` of the same size; a copy when the group carries none.
    void Apply(std::span<const float> in, std::span<float> out, int channels, int rate) const;
    // The shift's ratio and window as the mixer holds them now; false when the group carries
    // none or its mixer does not give both (the sound then goes unshifted).
    bool PitchShiftSettings(float& ratio, int& windowSamples) const;

private:
    struct PitchShift {
        std::string ratio, window;
    };
    std::string name_;
    std::weak_ptr<AudioMixer> mixer_;
    std::optional<PitchShift> pitchShift_;
};

} // namespace engine
