/*
 * Gives the ball and the screens one place to ask for sounds, reached through Static. Static is
 * null before Start and after destruction, so callers check it first.
 */
#include "minigames/arcade/tapjump/SoundController.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

void SoundController::Start() {
    if (mixer) mixer->SetFloat(engine::AudioMixer::kMasterVolume, kMasterVolume);
    Static = this;
}

void SoundController::OnDestroy() {
    // Only the registered instance clears the pointer, so destroying another one leaves it in
    // place.
    if (Static == this) Static = nullptr;
}

void SoundController::swithAudioSources(const std::shared_ptr<engine::AudioClip>& clip) {
    // The effects share one source, so a new clip takes the place of the last.
    if (audioSources.empty() || !audioSources.front() || !clip) return;
    audioSources.front()->SetClip(clip);
    audioSources.front()->Play();
}

void SoundController::PlayClickSound() { swithAudioSources(ClickSound); }
void SoundController::PlayBallUp() { swithAudioSources(ballUp); }
void SoundController::PlayScoreIncrease() { swithAudioSources(ScoreIncrease); }

void SoundController::PlayGameOver() {
    if (bgAudio) bgAudio->SetVolume(0.f);
    swithAudioSources(GameOver);
}
