/*
 * Switches one music source between its normal clip and the crash clip, and applies a pitch to the
 * object's own source. The pitch value is static, so other code can set it without an instance,
 * but it takes effect only when `pitchThis` runs.
 */
#include "core/sound/audioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {
constexpr const char* kNoMusic = "audio: no music source";
}

void audioManager::Start() {
    // A static value outlives a scene load, so it is reset here before being applied.
    pitchSnd = 1.f;
    pitchThis();
}

void audioManager::CallSound() {
    if (Muzika) Muzika->Play(); else engine::Log::Warning(kNoMusic);
}

void audioManager::Stop() {
    if (Muzika) Muzika->Stop(); else engine::Log::Warning(kNoMusic);
}

void audioManager::Boom1() {
    // Brings the pitch back to normal so that the crash does not play at the engine's raised
    // pitch; `pitchSnd` itself keeps its value.
    if (auto* own = GetComponent<engine::AudioSource>()) own->SetPitch(1.f);
    if (!Muzika || !Boom) {
        engine::Log::Warning(kNoMusic);
        return;
    }
    // The clip and loop setting stay changed afterwards, so a later `CallSound` on this source
    // would play the crash.
    Muzika->SetClip(Boom);
    Muzika->SetLoop(false);
    Muzika->Play();
}

void audioManager::pitchThis() {
    if (auto* own = GetComponent<engine::AudioSource>()) own->SetPitch(pitchSnd);
}

const engine::MethodTable& audioManager::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<audioManager>(Behaviour::Methods())
                                                 .Add(kCallSound, &audioManager::CallSound)
                                                 .Add(kStop, &audioManager::Stop)
                                                 .Add(kBoom1, &audioManager::Boom1)
                                                 .Add("pitchThis", &audioManager::pitchThis);
    return table;
}
