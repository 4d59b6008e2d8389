#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "pet/AudioPlayerBoolEvent.h"
#include "pet/AudioPlayerEvent.h"

class AudioRecorderUIScript;
namespace engine {
class AudioClip;
class AudioSource;
}

// Plays the pet's voice: a phrase's clip on the player's own source, the pet speaking
// ("prica", once the tutorial is done) meanwhile and back in "Idle" at the end. A clip that
// fails to load ends as a finished playback would, so listening goes on.
//
// Log line: "voice clip failed to load".
class AudioPlayer : public engine::Behaviour {
public:
    AudioPlayerEvent OnPlaybackStart;
    AudioPlayerBoolEvent OnPlaybackEnd;  // true: played to its end; false: stopped
    AudioRecorderUIScript* audioUIScript = nullptr;

    void Awake() override;
    bool isPlaying() const;
    // False and nothing else without a clip; otherwise stops what plays and plays the clip.
    bool StartPlaying(std::shared_ptr<engine::AudioClip> clip);
    // Stops the playback and reports its end with false (also when nothing played).
    void StopPlaying();
    engine::Routine Playing(std::shared_ptr<engine::AudioClip> clip);

    static constexpr double kPollSeconds = 0.1;

private:
    // The end of a playback: buttons back, "Idle", the end reported with true.
    void Finish();

    engine::AudioSource* _sourcePlayback = nullptr;
    engine::RoutineId _playbackRoutine = 0;
};
