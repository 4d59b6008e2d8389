/*
 * Plays one of three clips on a shared audio source and can blank an ingredient picture, with its
 * methods also reachable by name through the table.
 */
#include "kitchen/SoundMixer.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"

namespace {
// A missing source or clip leaves the click silent.
void PlayOn(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip) {
    if (source && clip) source->PlayOneShot(clip, SoundMixer::kVolume);
}
} // namespace

void SoundMixer::SoundClick() { PlayOn(_audioSrc, Anim_1); }
void SoundMixer::SoundClick1() { PlayOn(_audioSrc, Anim_2); }
void SoundMixer::SoundClick2() { PlayOn(_audioSrc, Anim_3); }

void SoundMixer::HranaLoose() {
    if (!Hrana2) return;
    // Sprite and name are cleared together, so no name is left behind for a picture that is gone.
    Hrana2->sprite.reset();
    Hrana2->spriteName.clear();
}

const engine::MethodTable& SoundMixer::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<SoundMixer>()
                                                 .Add("SoundClick", &SoundMixer::SoundClick)
                                                 .Add("SoundClick1", &SoundMixer::SoundClick1)
                                                 .Add("SoundClick2", &SoundMixer::SoundClick2)
                                                 .Add("HranaLoose", &SoundMixer::HranaLoose);
    return table;
}
