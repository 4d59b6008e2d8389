/*
 * Passes its own volume with each click, so the source's earlier level is overwritten. `_audioSrc`
 * must be assigned from outside.
 */
#include "core/sound/ZSound1.h"

#include "core/sound/ClipPlayer.h"
#include "engine/core/GameObject.h"

void ZSound1::SoundClick() { ClipPlayer::Play(_audioSrc, Anim_1, 0.4f, gameObject().name()); }

const engine::MethodTable& ZSound1::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<ZSound1>(Behaviour::Methods()).Add("SoundClick", &ZSound1::SoundClick);
    return table;
}
