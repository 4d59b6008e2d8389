#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class AudioClip;
class AudioSource;
}

// A click on its own object's source at volume 0.7.
class RSoundPlay : public engine::Behaviour {
public:
    std::shared_ptr<engine::AudioClip> Anim_1;
    engine::AudioSource* _audioSrc = nullptr;

    void Awake() override;
    void OnEnable() override;
    void SoundClick();
    const engine::MethodTable& Methods() const override;
};
