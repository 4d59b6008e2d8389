/*
 * Both sounds go through the one source found in Awake, so a sound started while the other plays
 * cuts it off. They are reached by name through the method table.
 */
#include "core/sound/UISoundPlayer.h"

#include "core/sound/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace {
// Shared by both sounds, so changing it keeps them equally loud.
constexpr float kVolume = 0.5f;
}

// If the object has no source, the later play calls log the shared player's warning with this
// object's name.
void UISoundPlayer::Awake() { _GlobalSoundSource = GetComponent<engine::AudioSource>(); }
void UISoundPlayer::PlayConfirmationSound() { ClipPlayer::Play(_GlobalSoundSource, ConfirmationSound, kVolume, gameObject().name()); }
void UISoundPlayer::PlayCoinSound() { ClipPlayer::Play(_GlobalSoundSource, CoinSound, kVolume, gameObject().name()); }

const engine::MethodTable& UISoundPlayer::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<UISoundPlayer>(Behaviour::Methods())
                                                 .Add("PlayConfirmationSound", &UISoundPlayer::PlayConfirmationSound)
                                                 .Add("PlayCoinSound", &UISoundPlayer::PlayCoinSound);
    return table;
}
