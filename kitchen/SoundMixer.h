#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class AudioClip;
class AudioSource;
class Image;
}

// The mixer's sounds, and the emptying of its ingredient picture.
class SoundMixer : public engine::Behaviour {
public:
    void SoundClick();
    void SoundClick1();
    void SoundClick2();
    // Clears the picture of `Hrana2`.
    void HranaLoose();
    const engine::MethodTable& Methods() const override;

    std::shared_ptr<engine::AudioClip> Anim_1, Anim_2, Anim_3;
    engine::AudioSource* _audioSrc = nullptr;
    engine::Image* Hrana2 = nullptr;

    static constexpr float kVolume = 0.7f;
};
