/*
 * Plays whatever clip, volume and pitch the source already has; without a source the call does
 * nothing and logs nothing.
 */
#include "core/sound/Sound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

void Sound::ZvezdicaSound() {
    if (auto* source = GetComponent<engine::AudioSource>()) source->Play();
}

const engine::MethodTable& Sound::Methods() const {
    // The string is the name callers use, so renaming the method must not change it.
    static const engine::MethodTable table =
        engine::MethodTable::Of<Sound>(Behaviour::Methods()).Add("ZvezdicaSound", &Sound::ZvezdicaSound);
    return table;
}
