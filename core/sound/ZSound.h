#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class AudioClip;
class AudioSource;
}

// A button's or animation event's click: plays its clip at the source's volume.
class ZSound : public engine::Behaviour {
public:
    std::shared_ptr<engine::AudioClip> Anim_1;
    engine::AudioSource* _audioSrc = nullptr;

    void SoundClick();
    const engine::MethodTable& Methods() const override;
};
