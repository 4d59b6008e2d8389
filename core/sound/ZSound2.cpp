/*
 * Registers four calls by name, two of which play a clip through the shared player on a source
 * assigned from outside.
 */
#include "core/sound/ZSound2.h"

#include "core/sound/ClipPlayer.h"
#include "engine/core/GameObject.h"

namespace {
constexpr float kVolume = 0.7f;
}

// The numbers run crosswise: the third call plays `Anim_2` and the fourth plays `Anim_1`.
void ZSound2::ZSoundClick3() { ClipPlayer::Play(_audioSrc, Anim_2, kVolume, gameObject().name()); }
void ZSound2::ZSoundClick4() { ClipPlayer::Play(_audioSrc, Anim_1, kVolume, gameObject().name()); }

const engine::MethodTable& ZSound2::Methods() const {
    // The silent calls are registered too, so events that name them still find a method.
    static const engine::MethodTable table = engine::MethodTable::Of<ZSound2>(Behaviour::Methods())
                                                 .Add("ZSoundClick", &ZSound2::ZSoundClick)
                                                 .Add("ZSoundClick2", &ZSound2::ZSoundClick2)
                                                 .Add("ZSoundClick3", &ZSound2::ZSoundClick3)
                                                 .Add("ZSoundClick4", &ZSound2::ZSoundClick4);
    return table;
}
