/*
 * Plays the circle game's clips through two audio sources that Start adds to its own object. The
 * static calls go through the registered instance: the named ones search its clip lists, and they
 * all end in the one PlaySound that starts the clip. Awake registers the instance, but the sources
 * exist only from Start on, so calls made in between find a null source and play nothing.
 */
#include "minigames/arcade/circle/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

void SoundManager::Awake() { instance = this; }

void SoundManager::OnDestroy() {
    // Another instance that has registered since then is left in place.
    if (instance == this) instance = nullptr;
}

void SoundManager::Start() {
    if (mixer) mixer->SetFloat(engine::AudioMixer::kMasterVolume, kMasterVolume);
    const auto master = mix ? mix->FindGroup(engine::AudioMixer::kMasterGroup) : nullptr;
    musicAudio = &gameObject().AddComponent<engine::AudioSource>();
    musicAudio->SetPlayOnAwake(false);
    musicAudio->SetLoop(true);
    musicAudio->SetVolume(kMusicVolume);
    musicAudio->SetOutputAudioMixerGroup(master);
    soundFx = &gameObject().AddComponent<engine::AudioSource>();
    soundFx->SetPlayOnAwake(false);
    soundFx->SetOutputAudioMixerGroup(master);
    // Has to come last, since it needs soundFx. The literal converts to a string, so this is the
    // lookup by name.
    PlaySfx(kStartSound);
}

void SoundManager::PlaySfx(const std::shared_ptr<engine::AudioClip>& clip) {
    if (instance) PlaySound(clip, instance->soundFx);
}

void SoundManager::PlaySfx(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
    if (instance) PlaySound(clip, instance->soundFx, volume);
}

void SoundManager::PlaySfx(const std::string& name) {
    if (instance) PlaySound(name, instance->sounds, instance->soundFx);
}

void SoundManager::PlayMusic(const std::string& name) {
    if (instance) PlaySound(name, instance->musics, instance->musicAudio);
}

void SoundManager::PlaySound(const std::string& name, const std::vector<std::shared_ptr<engine::AudioClip>>& clips,
                             engine::AudioSource* source) {
    // Empty entries are skipped and the search stops at the first match, so a second clip of the
    // same name is never reached.
    for (const auto& clip : clips)
        if (clip && clip->name() == name) {
            PlaySound(clip, source);
            return;
        }
}

void SoundManager::PlaySound(const std::shared_ptr<engine::AudioClip>& clip, engine::AudioSource* source) {
    PlaySound(clip, source, 1.f);
}

void SoundManager::PlaySound(const std::shared_ptr<engine::AudioClip>& clip, engine::AudioSource* source, float volume) {
    // The effects volume is read at each call: at 0.8, a clip asked for at 0.5 is played with a
    // scale of 0.4. Without an instance SoundVolume gives 0.
    if (source && clip) source->PlayOneShot(clip, SoundVolume() * volume);
}

float SoundManager::MusicVolume() { return instance && instance->musicAudio ? instance->musicAudio->volume() : 0.f; }

// Has no effect before Start, because the source does not exist yet and Start gives it
// kMusicVolume.
void SoundManager::SetMusicVolume(float volume) {
    if (instance && instance->musicAudio) instance->musicAudio->SetVolume(volume);
}

float SoundManager::SoundVolume() { return instance && instance->soundFx ? instance->soundFx->volume() : 0.f; }

void SoundManager::SetSoundVolume(float volume) {
    if (instance && instance->soundFx) instance->soundFx->SetVolume(volume);
}
