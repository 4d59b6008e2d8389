#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"

namespace engine {

// A mixer asset: exposed float parameters by name and output groups (a "Master" group
// always). Scene builders create mixers and expose the parameters their effects read;
// the default mixer exposes the ones the game's scenes use. Headless, the parameters are
// only stored: nothing is heard.
//
// Log lines:
//   "audio mixer <name>: no exposed parameter <parameter>"   SetFloat / GetFloat / ClearFloat
//   "audio mixer <name>: no group <group>"                    FindGroup
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    // A new mixer, found afterwards by Find(name) until the engine is reset.
    static std::shared_ptr<AudioMixer> Create(const std::string& name);
    // The mixer of that name (the most recently created one), or nullptr.
    static std::shared_ptr<AudioMixer> Find(const std::string& name);
    // "Mixer", exposing MasterVolume 0 dB, PitchShifter 1, FFTShifter 1, MusicVolume 0 dB
    // and MasterSFXVolume 0 dB, with the groups "Master", "Music" and "SFX".
    static std::shared_ptr<AudioMixer> Default();
    // Forgets every mixer (the default one is made afresh when next asked for).
    static void Reset();

    static constexpr const char* kDefaultName = "Mixer";
    static constexpr const char* kMasterGroup = "Master";
    static constexpr const char* kMasterVolume = "MasterVolume";
    static constexpr const char* kPitchShifter = "PitchShifter";
    static constexpr const char* kFFTShifter = "FFTShifter";
    static constexpr const char* kMusicVolume = "MusicVolume";
    static constexpr const char* kMasterSFXVolume = "MasterSFXVolume";

    const std::string& name() const { return name_; }

    // Makes `parameter` settable, starting (and cleared back to) `defaultValue`.
    void ExposeParameter(const std::string& parameter, float defaultValue);
    bool HasParameter(const std::string& parameter) const;
    // False (logged, nothing changed) for a name the mixer does not expose.
    bool SetFloat(const std::string& parameter, float value);
    bool GetFloat(const std::string& parameter, float& out) const;
    // Puts the parameter back to its default.
    bool ClearFloat(const std::string& parameter);

    // A group of this mixer by name, made when it does not exist yet.
    std::shared_ptr<AudioMixerGroup> AddGroup(const std::string& groupName);
    // nullptr (logged) when there is none.
    std::shared_ptr<AudioMixerGroup> FindGroup(const std::string& groupName) const;
    // Every group whose name contains `subPath`, in the order they were made; none logged.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(const std::string& subPath) const;
    std::shared_ptr<AudioMixerGroup> masterGroup() const { return groups_.front(); }
    const std::vector<std::shared_ptr<AudioMixerGroup>>& groups() const { return groups_; }

private:
    explicit AudioMixer(std::string name) : name_(std::move(name)) {}
    void LogUnknown(const std::string& parameter) const;

    struct Parameter {
        float value = 0.f;
        float defaultValue = 0.f;
    };
    std::string name_;
    std::map<std::string, Parameter> parameters_;
    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
};

} // namespace engine
