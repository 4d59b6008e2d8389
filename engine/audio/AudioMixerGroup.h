#pragma once
#include <memory>
#include <string>

namespace engine {

class AudioMixer;

// A named output of a mixer that sources are routed to. Groups are made by their mixer
// (AudioMixer::AddGroup) and live as long as someone holds them.
class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, std::weak_ptr<AudioMixer> mixer) : name_(std::move(name)), mixer_(std::move(mixer)) {}

    const std::string& name() const { return name_; }
    // The mixer the group belongs to; empty once that mixer is gone.
    std::shared_ptr<AudioMixer> audioMixer() const { return mixer_.lock(); }

private:
    std::string name_;
    std::weak_ptr<AudioMixer> mixer_;
};

} // namespace engine
