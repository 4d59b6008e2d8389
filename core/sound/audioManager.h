#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class AudioClip;
class AudioSource;
}

// The car game's sounds, on its object "audio": `Muzika` (the object's own source, the engine
// sound, whose pitch the car raises with the speed) and the crash `Boom`. The game sends
// "CallSound" when play starts, "Stop" and "Boom1" at game over.
class audioManager : public engine::Behaviour {
public:
    static constexpr const char* kObject = "audio";
    static constexpr const char* kCallSound = "CallSound";
    static constexpr const char* kStop = "Stop";
    static constexpr const char* kBoom1 = "Boom1";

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
