/*
 * Turns the unscaled clock into a step length kept in one file-level variable: captures get the
 * absolute time, sources only the difference.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
double gLastStep = 0;
} // namespace

void AudioSystem::Advance() {
    const double now = Time::unscaledTimeAsDouble();
    const double seconds = now - gLastStep;
    gLastStep = now;
    Microphone::Advance(now);
    AudioSource::AdvanceAll(seconds);
}

void AudioSystem::Reset() {
    // Without this the next step would include all the time before the reset.
    gLastStep = Time::unscaledTimeAsDouble();
    Microphone::Reset();
    AudioMixer::Reset();
    AudioListener::Reset();
}

} // namespace engine
