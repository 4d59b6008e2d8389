/*
 * Plays one voice clip at a time through a routine that loads it if needed, starts the source and
 * polls until the sound ends. `OnPlaybackEnd` carries true when the routine reaches `Finish`, even
 * after a failed load, and false from `StopPlaying`.
 */
#include "pet/AudioPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "pet/AudioRecorderUIScript.h"
#include "pet/PetView.h"

namespace {
constexpr const char* kSpeaking = "prica";
constexpr const char* kIdle = "Idle";
constexpr const char* kLogLoadFailed = "voice clip failed to load";
} // namespace

void AudioPlayer::Awake() { _sourcePlayback = GetComponent<engine::AudioSource>(); }

bool AudioPlayer::isPlaying() const { return _sourcePlayback && _sourcePlayback->isPlaying(); }

bool AudioPlayer::StartPlaying(std::shared_ptr<engine::AudioClip> clip) {
    // A null clip is refused before `StopPlaying`, so a playback under way goes on.
    if (!clip) return false;
    // Ends the former routine first, so two never share the source; listeners get `OnPlaybackEnd`
    // with false even when nothing was playing.
    StopPlaying();
    _playbackRoutine = StartCoroutine(Playing(std::move(clip)));
    OnPlaybackStart.Invoke();
    return true;
}

void AudioPlayer::StopPlaying() {
    if (_sourcePlayback) {
        _sourcePlayback->Stop();
        _sourcePlayback->SetClip(nullptr);
    }
    if (_playbackRoutine) StopCoroutine(_playbackRoutine);
    _playbackRoutine = 0;
    OnPlaybackEnd.Invoke(false);
}

void AudioPlayer::Finish() {
    if (audioUIScript && audioUIScript->lastModifierBeforePlayback() == AudioRecorderUIScript::Modifiers::Normal)
        audioUIScript->SetNormalVoice();
    if (_sourcePlayback) _sourcePlayback->SetClip(nullptr);
    PetView::PetPlays(kIdle);
    _playbackRoutine = 0;
    OnPlaybackEnd.Invoke(true);
}

// The clip is taken by value, so the routine keeps it alive across its waits.
engine::Routine AudioPlayer::Playing(std::shared_ptr<engine::AudioClip> clip) {
    if (clip->loadState() != engine::AudioDataLoadState::Loaded) {
        clip->LoadAudioData();
        while (clip->loadState() == engine::AudioDataLoadState::Loading) co_await engine::Seconds(kPollSeconds);
        // Loading can end in failure; `Finish` still runs, so listeners hear of the end.
        if (clip->loadState() != engine::AudioDataLoadState::Loaded) {
            engine::Log::Warning(kLogLoadFailed);
            Finish();
            co_return;
        }
    }
    if (PetView::TutorialDone()) PetView::PetPlays(kSpeaking);
    if (_sourcePlayback) {
        _sourcePlayback->SetClip(clip);
        _sourcePlayback->Play();
    }
    if (audioUIScript) audioUIScript->OnStartPlaying();
    while (isPlaying()) co_await engine::Seconds(kPollSeconds);
    if (_sourcePlayback) _sourcePlayback->Stop();
    Finish();
}
