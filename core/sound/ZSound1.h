#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class AudioClip;
class AudioSource;
}

// A quieter click: plays its clip at volume 0.4.
class ZSound1 : public engine::Behaviour {
public:
    std::shared_ptr<engine::AudioClip> Anim_1;
    engine::AudioSource* _audioSrc = nullptr;

    void SoundClick();
    const engine::MethodTable& Methods() const override;
};
