/*
 * Looks up the audio source on its own object once, in `Awake`, and plays `Anim_1` through it at
 * each click. `Awake` has to come first, since the source is null until then.
 */
#include "rooms/settings/SettingsSoundPlayer.h"

#include "core/sound/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

void SettingsSoundPlayer::Awake() { _audioSrc = GetComponent<engine::AudioSource>(); }

void SettingsSoundPlayer::SoundClick() { ClipPlayer::Play(_audioSrc, Anim_1, 0.7f, gameObject().name()); }

const engine::MethodTable& SettingsSoundPlayer::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<SettingsSoundPlayer>(Behaviour::Methods()).Add("SoundClick", &SettingsSoundPlayer::SoundClick);
    return table;
}
