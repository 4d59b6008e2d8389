/*
 * Plays the match sound through an AudioSource that Awake adds and sets up; without that source or
 * a clip, PlayCrincle does nothing.
 */
#include "minigames/arcade/match3/SoundManager2.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

void SoundManager2::Awake() {
    crincle = &gameObject().AddComponent<engine::AudioSource>();
    crincle->SetPlayOnAwake(false);
    crincle->SetClip(crincleAudioClip);
    crincle->SetVolume(kVolume);
}

void SoundManager2::PlayCrincle() {
    if (crincle && crincleAudioClip) crincle->Play();
}
