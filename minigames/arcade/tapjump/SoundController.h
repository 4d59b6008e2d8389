#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class AudioClip;
class AudioMixer;
class AudioSource;
}

// Tap and jump's sounds: one effects source, the music, and one operation per clip.
class SoundController : public engine::Behaviour {
public:
    static constexpr float kMasterVolume = -3.9f;

    std::shared_ptr<engine::AudioClip> ClickSound, ballUp, ScoreIncrease, GameOver;
    // Only the first is played on.
    std::vector<engine::AudioSource*> audioSources;
    engine::AudioSource* bgAudio = nullptr;
    std::shared_ptr<engine::AudioMixer> mixer;

    static inline SoundController* Static = nullptr;

    void Start() override;
    void OnDestroy() override;

    void swithAudioSources(const std::shared_ptr<engine::AudioClip>& clip);
    void PlayClickSound();
    void PlayBallUp();
    void PlayScoreIncrease();
    // The music falls silent for the game-over clip.
    void PlayGameOver();
};
