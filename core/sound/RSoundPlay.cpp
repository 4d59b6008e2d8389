/*
 * Looks up the object's source, then hands it with the clip to the shared player when the click is
 * called by name.
 */
#include "core/sound/RSoundPlay.h"

#include "core/sound/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

void RSoundPlay::Awake() { _audioSrc = GetComponent<engine::AudioSource>(); }
// Looked up again on each enabling, so a source replaced while the object was disabled is picked
// up.
void RSoundPlay::OnEnable() { _audioSrc = GetComponent<engine::AudioSource>(); }
void RSoundPlay::SoundClick() { ClipPlayer::Play(_audioSrc, Anim_1, 0.7f, gameObject().name()); }

const engine::MethodTable& RSoundPlay::Methods() const {
    // Built on the first call and then shared by all instances.
    static const engine::MethodTable table =
        engine::MethodTable::Of<RSoundPlay>(Behaviour::Methods()).Add("SoundClick", &RSoundPlay::SoundClick);
    return table;
}
