#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class AudioClip;
class AudioSource;
}

// The car game's music holder on its object "audio": the game sends "CallSound" when play
// starts and "Boom1" at game over.
class audioManager : public engine::Behaviour {
public:
    engine::AudioSource* Muzika = nullptr;
    std::shared_ptr<engine::AudioClip> Boom;
    static inline float pitchSnd = 1.f;

    void Start() override;
    void CallSound();
    void Stop();
    void Boom1();
    void pitchThis();
    const engine::MethodTable& Methods() const override;
};
