/*
 * Keeps a process-wide registry of mixers, and for each mixer a map of named values and a list of
 * groups. Create puts a mixer in the registry, Find looks it up there, and Default makes one
 * standard mixer on first request and then returns the same one until Reset. The registry owns
 * mixers through shared pointers, while groups point back to their mixer weakly, so a mixer can go
 * away while a group of it is still held.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Registry {
    std::vector<std::shared_ptr<AudioMixer>> mixers;  // creation order
    std::shared_ptr<AudioMixer> defaultMixer;
};

// Never destroyed, so mixers held by objects torn down at exit stay valid.
Registry& registry() {
    static Registry* r = new Registry;
    return *r;
}

} // namespace

std::shared_ptr<AudioMixer> AudioMixer::Create(const std::string& name) {
    std::shared_ptr<AudioMixer> mixer(new AudioMixer(name));
    // Pushed first, because masterGroup() returns groups_.front() and relies on the list never
    // being empty.
    mixer->groups_.push_back(std::make_shared<AudioMixerGroup>(kMasterGroup, mixer));
    registry().mixers.push_back(mixer);
    return mixer;
}

std::shared_ptr<AudioMixer> AudioMixer::Find(const std::string& name) {
    const auto& list = registry().mixers;
    // Searched from the back so that the newest of several mixers with one name wins; older ones
    // stay registered but are hidden from Find.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if ((*it)->name_ == name) return *it;
    return nullptr;
}

std::shared_ptr<AudioMixer> AudioMixer::Default() {
    Registry& r = registry();
    // Held apart from the list, so a later mixer also named "Mixer" changes what Find returns but
    // not what Default returns.
    if (!r.defaultMixer) {
        r.defaultMixer = Create(kDefaultName);
        r.defaultMixer->ExposeParameter(kMasterVolume, 0.f);
        r.defaultMixer->ExposeParameter(kPitchShifter, 1.f);
        r.defaultMixer->ExposeParameter(kFFTShifter, 1.f);
        r.defaultMixer->ExposeParameter(kMusicVolume, 0.f);
        r.defaultMixer->ExposeParameter(kMasterSFXVolume, 0.f);
        r.defaultMixer->AddGroup("Music");
        r.defaultMixer->AddGroup("SFX");
    }
    return r.defaultMixer;
}

void AudioMixer::Reset() {
    // Drops the registry's references only: a mixer still held elsewhere lives on, and its groups
    // can still reach it. The default mixer is referenced twice, so both places are cleared.
    registry().mixers.clear();
    registry().defaultMixer.reset();
}

void AudioMixer::ExposeParameter(const std::string& parameter, float defaultValue) {
    // Exposing a name again overwrites the current value as well as the default.
    parameters_[parameter] = {defaultValue, defaultValue};
}

bool AudioMixer::HasParameter(const std::string& parameter) const { return parameters_.contains(parameter); }

void AudioMixer::LogUnknown(const std::string& parameter) const {
    Log::Warning("audio mixer " + name_ + ": no exposed parameter " + parameter);
}

bool AudioMixer::SetFloat(const std::string& parameter, float value) {
    auto it = parameters_.find(parameter);
    if (it == parameters_.end()) {
        LogUnknown(parameter);
        return false;
    }
    it->second.value = value;
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& out) const {
    auto it = parameters_.find(parameter);
    if (it == parameters_.end()) {
        LogUnknown(parameter);
        return false;
    }
    out = it->second.value;
    return true;
}

bool AudioMixer::ClearFloat(const std::string& parameter) {
    auto it = parameters_.find(parameter);
    if (it == parameters_.end()) {
        LogUnknown(parameter);
        return false;
    }
    it->second.value = it->second.defaultValue;
    return true;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(const std::string& groupName) {
    for (const auto& g : groups_)
        if (g->name() == groupName) return g;
    // weak_from_this() needs a shared_ptr that already owns the mixer, which Create guarantees.
    groups_.push_back(std::make_shared<AudioMixerGroup>(groupName, weak_from_this()));
    return groups_.back();
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(const std::string& groupName) const {
    for (const auto& g : groups_)
        if (g->name() == groupName) return g;
    Log::Warning("audio mixer " + name_ + ": no group " + groupName);
    return nullptr;
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(const std::string& subPath) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> out;
    for (const auto& g : groups_)
        if (g->name().find(subPath) != std::string::npos) out.push_back(g);
    return out;
}

} // namespace engine

