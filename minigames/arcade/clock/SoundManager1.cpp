/*
 * Plays clips through a single source, a new clip taking the place of the one set before.
 */
#include "minigames/arcade/clock/SoundManager1.h"

#include "engine/audio/AudioSource.h"
#include "minigames/arcade/clock/GameManagerData.h"

void SoundManager1::PlayAudio(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!gameData || !gameData->sound || !audioSound || !clip) return;
    audioSound->SetClip(clip);
    audioSound->Play();
}
