#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class AudioClip;
class AudioSource;
}

// The match sound of the match-three game, on a source of its own.
class SoundManager2 : public engine::Behaviour {
public:
    static constexpr float kVolume = 0.3f;

    std::shared_ptr<engine::AudioClip> crincleAudioClip;
    engine::AudioSource* crincle = nullptr;

    void Awake() override;
    void PlayCrincle();
};
