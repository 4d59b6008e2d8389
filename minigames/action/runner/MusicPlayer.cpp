/*
 * Plays music as parallel stems and fades them by speed. Start settles the mixer volumes with the
 * profile and starts the stems; UpdateVolumes then raises or lowers each one as the run's speed
 * ratio changes.
 */
#include "minigames/action/runner/MusicPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "minigames/action/runner/PlayerData.h"

using engine::AudioMixer;

// The first player stays the shared instance; a later one destroys its own object.
void MusicPlayer::Awake() {
    if (s_Instance && s_Instance != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    s_Instance = this;
    engine::AudioListener::SetPause(false);
}

void MusicPlayer::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the player still in use.
    if (s_Instance == this) s_Instance = nullptr;
}

void MusicPlayer::OnInstantiated(const engine::CloneMap& map) {
    for (Stem& s : stems) s.source = map.Map(s.source);
}

void MusicPlayer::Start() {
    PlayerData::Create();
    PlayerData& p = *PlayerData::instance();
    if (mixer) {
        // Saved volumes go to the mixer. If none are set, the mixer's own levels are copied into
        // the profile and saved.
        if (p.masterVolume > PlayerData::kVolumeNotSet) {
            mixer->SetFloat(AudioMixer::kMasterVolume, p.masterVolume);
            mixer->SetFloat(AudioMixer::kMusicVolume, p.musicVolume);
            mixer->SetFloat(AudioMixer::kMasterSFXVolume, p.masterSFXVolume);
        } else {
            mixer->GetFloat(AudioMixer::kMasterVolume, p.masterVolume);
            mixer->GetFloat(AudioMixer::kMusicVolume, p.musicVolume);
            mixer->GetFloat(AudioMixer::kMasterSFXVolume, p.masterSFXVolume);
            p.Save();
        }
    }
    StartCoroutine(RestartAllStems());
}

std::shared_ptr<engine::AudioClip> MusicPlayer::GetStem(int index) const {
    if (index < 0 || index >= static_cast<int>(stems.size())) return nullptr;
    return stems[static_cast<std::size_t>(index)].clip;
}

// Stores the clip only; it is heard after RestartAllStems passes it to the source.
void MusicPlayer::SetStem(int index, std::shared_ptr<engine::AudioClip> clip) {
    if (index < 0 || index >= static_cast<int>(stems.size())) {
        engine::Log::Error("Trying to set an undefined stem");
        return;
    }
    stems[static_cast<std::size_t>(index)].clip = std::move(clip);
}

// Starts the stems together in one pass, silent, so they stay in step and volume alone decides
// which are heard.
engine::Routine MusicPlayer::RestartAllStems() {
    for (Stem& s : stems)
        if (s.source) {
            s.source->SetClip(s.clip);
            s.source->SetVolume(0);
            if (s.clip) s.source->Play();
        }
    co_await engine::Seconds(k_StemStartDelay);
    // Stems with a starting ratio of 0 or less become audible; the others stay silent until
    // UpdateVolumes raises them.
    for (Stem& s : stems)
        if (s.source) s.source->SetVolume(s.startingSpeedRatio <= 0 ? maxVolume : 0);
}

void MusicPlayer::UpdateVolumes(float speedRatio) {
    const float step = k_FadeSpeed * engine::Time::deltaTime();
    for (Stem& s : stems) {
        if (!s.source) continue;
        // A stem with ratio 0.5 fades out at speed 0.4 and in from 0.5 upwards.
        const float target = s.startingSpeedRatio <= speedRatio ? maxVolume : 0.f;
        s.source->SetVolume(engine::Mathf::MoveTowards(s.source->volume(), target, step));
    }
}
