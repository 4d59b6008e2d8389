#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class AudioClip;
class AudioSource;
}

// Two clips for animation events: the third and fourth calls play them at volume 0.7; the
// first two are silent.
class ZSound2 : public engine::Behaviour {
public:
    std::shared_ptr<engine::AudioClip> Anim_1, Anim_2;
    engine::AudioSource* _audioSrc = nullptr;

    void ZSoundClick() {}
    void ZSoundClick2() {}
    void ZSoundClick3();
    void ZSoundClick4();
    const engine::MethodTable& Methods() const override;
};
