/*
 * Declares a behaviour that holds an audio source and a clip, and plays the clip when called by
 * name.
 */
#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class AudioClip;
class AudioSource;
}

// The shop panel's opening sound.
class BuyCoins : public engine::Behaviour {
public:
    engine::AudioSource* BuyAudio = nullptr;
    std::shared_ptr<engine::AudioClip> BuyCoinsPanel;

    // Button.
    void ShowMusic();
    const engine::MethodTable& Methods() const override;
};
