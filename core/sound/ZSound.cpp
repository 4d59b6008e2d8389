/*
 * Plays on the source set in `_audioSrc`, which is not looked up here and must be assigned from
 * outside.
 */
#include "core/sound/ZSound.h"

#include "core/sound/ClipPlayer.h"
#include "engine/core/GameObject.h"

// An empty volume tells the shared player to leave the source's level alone.
void ZSound::SoundClick() { ClipPlayer::Play(_audioSrc, Anim_1, std::nullopt, gameObject().name()); }

const engine::MethodTable& ZSound::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<ZSound>(Behaviour::Methods()).Add("SoundClick", &ZSound::SoundClick);
    return table;
}
