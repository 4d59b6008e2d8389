#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class AudioClip;
class AudioSource;
}

// A screen's confirmation and coin sounds on its own source, at half volume.
class UISoundPlayer : public engine::Behaviour {
public:
    std::shared_ptr<engine::AudioClip> ConfirmationSound, CoinSound, NextRoom;  // NextRoom not used
    engine::AudioSource* _GlobalSoundSource = nullptr;

    void Awake() override;
    void PlayConfirmationSound();
    void PlayCoinSound();
    const engine::MethodTable& Methods() const override;
};
