/*
 * Plays and stops the source in Muzika, and sets the pitch of the source on its own object, which
 * is looked up separately. The method table makes the three sound calls reachable by name.
 */
#include "minigames/action/car/audioManager.h"

#include "engine/audio/AudioSource.h"

void audioManager::Awake() {
    pitchSnd = 1.f;
    if (auto* own = GetComponent<engine::AudioSource>()) own->SetPitch(pitchSnd);
}

void audioManager::CallSound() {
    if (Muzika) Muzika->Play();
}

void audioManager::Stop() {
    if (Muzika) Muzika->Stop();
}

// The own source's pitch is reset even when Muzika is unset. The former clip and looping are not
// put back here, so a CallSound after this plays Boom again.
void audioManager::Boom1() {
    if (auto* own = GetComponent<engine::AudioSource>()) own->SetPitch(1.f);
    if (!Muzika) return;
    Muzika->SetClip(Boom);
    Muzika->SetLoop(false);
    Muzika->Play();
}

const engine::MethodTable& audioManager::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<audioManager>(Behaviour::Methods())
                                                 .Add(kCallSound, &audioManager::CallSound)
                                                 .Add(kStop, &audioManager::Stop)
                                                 .Add(kBoom1, &audioManager::Boom1);
    return table;
}
