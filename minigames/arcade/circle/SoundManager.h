#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class AudioClip;
class AudioMixer;
class AudioSource;
}

// The colour circle's sound player: a looping music source and an effects source, both
// into the mixer's master group, with clips looked up by name. Every operation is static
// and does nothing before the scene's instance has started.
class SoundManager : public engine::Behaviour {
public:
    static constexpr const char* kStartSound = "Start";
    static constexpr float kMasterVolume = -3.9f;
    static constexpr float kMusicVolume = 0.5f;

    static inline SoundManager* instance = nullptr;

    std::vector<std::shared_ptr<engine::AudioClip>> musics;
    std::vector<std::shared_ptr<engine::AudioClip>> sounds;
    std::shared_ptr<engine::AudioMixer> mix;
    engine::AudioSource* musicAudio = nullptr;
    engine::AudioSource* soundFx = nullptr;
    std::shared_ptr<engine::AudioMixer> mixer;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void PlaySfx(const std::shared_ptr<engine::AudioClip>& clip);
    static void PlaySfx(const std::shared_ptr<engine::AudioClip>& clip, float volume);
    static void PlaySfx(const std::string& name);
    static void PlayMusic(const std::string& name);
    // The first clip of that name, played once on the source; none of that name plays nothing.
    static void PlaySound(const std::string& name, const std::vector<std::shared_ptr<engine::AudioClip>>& clips,
                          engine::AudioSource* source);
    // Once on the source, at the effects' volume (times `volume`).
    static void PlaySound(const std::shared_ptr<engine::AudioClip>& clip, engine::AudioSource* source);
    static void PlaySound(const std::shared_ptr<engine::AudioClip>& clip, engine::AudioSource* source, float volume);

    static float MusicVolume();
    static void SetMusicVolume(float volume);
    static float SoundVolume();
    static void SetSoundVolume(float volume);
};
