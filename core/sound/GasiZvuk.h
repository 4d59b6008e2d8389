#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class AudioMixer;
}

// Silences the mixer at start: "MasterVolume" -80 dB.
class GasiZvuk : public engine::Behaviour {
public:
    static constexpr float kMuted = -80.f;
    engine::AudioMixer* mixer = nullptr;
    void Start() override;
};
