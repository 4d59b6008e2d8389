#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class AudioClip;
class AudioSource;
}

// The promotion panel's buttons, with their sound.
class zainter : public engine::Behaviour {
public:
    static inline zainter* instance = nullptr;
    engine::AudioSource* Zvuk = nullptr;
    std::shared_ptr<engine::AudioClip> Pesma;

    void Awake() override;
    void OnDestroy() override;
    void ZaKlike();
    // Plays the sound and has the room controller close the panel (it shows the banner again).
    void CloseInterstitial();
    const engine::MethodTable& Methods() const override;
};
