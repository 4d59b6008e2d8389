/*
 * Holds one process-wide volume and pause flag; AudioOutput::Mix reads both and
 * AudioSource::AdvanceAll checks the pause.
 */
#include "engine/audio/AudioListener.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {
float gVolume = 1.f;
bool gPause = false;
} // namespace

float AudioListener::volume() { return gVolume; }
// Tested before the clamp, so that NaN means silence.
void AudioListener::SetVolume(float v) { gVolume = std::isnan(v) ? 0.f : Mathf::Clamp01(v); }
bool AudioListener::pause() { return gPause; }
void AudioListener::SetPause(bool paused) { gPause = paused; }

void AudioListener::Reset() {
    gVolume = 1.f;
    gPause = false;
}

} // namespace engine
