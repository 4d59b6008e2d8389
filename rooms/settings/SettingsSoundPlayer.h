#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class AudioClip;
class AudioSource;
}

// The settings room's click sound, on its own source at volume 0.7.
class SettingsSoundPlayer : public engine::Behaviour {
public:
    std::shared_ptr<engine::AudioClip> Anim_1;
    engine::AudioSource* _audioSrc = nullptr;

    void Awake() override;
    void SoundClick();
    const engine::MethodTable& Methods() const override;
};
