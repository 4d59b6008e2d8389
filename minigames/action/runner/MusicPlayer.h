#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class AudioClip;
class AudioMixer;
class AudioSource;
}

// The runner's layered music: stem 0 is the screen's theme, the others fade in as the run
// speeds up. One instance; a second one destroys itself.
class MusicPlayer : public engine::Behaviour {
public:
    struct Stem {
        engine::AudioSource* source = nullptr;
        std::shared_ptr<engine::AudioClip> clip;
        float startingSpeedRatio = 0;
    };

    static MusicPlayer* instance() { return s_Instance; }

    std::shared_ptr<engine::AudioMixer> mixer;
    std::vector<Stem> stems;
    float maxVolume = 0.1f;

    static constexpr float k_FadeSpeed = 0.5f;
    static constexpr double k_StemStartDelay = 0.05;

    std::shared_ptr<engine::AudioClip> GetStem(int index) const;
    void SetStem(int index, std::shared_ptr<engine::AudioClip> clip);
    engine::Routine RestartAllStems();
    void UpdateVolumes(float speedRatio);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnInstantiated(const engine::CloneMap& map) override;

private:
    static inline MusicPlayer* s_Instance = nullptr;
};
