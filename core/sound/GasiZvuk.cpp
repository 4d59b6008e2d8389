/*
 * Sets the mixer's master volume once at start; without a mixer it only logs a warning.
 */
#include "core/sound/GasiZvuk.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace {
constexpr const char* kNoMixer = "silencer: no mixer";
}

void GasiZvuk::Start() {
    if (mixer)
        mixer->SetFloat(engine::AudioMixer::kMasterVolume, kMuted);
    else
        engine::Log::Warning(kNoMixer);
}
