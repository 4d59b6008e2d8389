#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

class AudioPlayer;
class AudioRecorder;
namespace engine {
class AudioClip;
class AudioMixer;
class Slider;
class Text;
class Toggle;
}

// The voice's controller: a finished phrase is played, a finished playback starts listening
// again; its start and stop buttons, its two status labels and the mixer's two controls (the
// pitch, 0.5 to 2, and the shift's window, 256 to 4096 samples, on scroll bars from 0 to 1).
// Every scene reference may be missing; the steps that need it are skipped. Subscribing
// twice adds the two listeners once.
class SceneManagerPrica : public engine::Behaviour {
public:
    AudioRecorder* recorder = nullptr;
    AudioPlayer* player = nullptr;
    engine::GameObject* buttonStart = nullptr;
    engine::GameObject* buttonStop = nullptr;
    engine::Text* labelRecordingStateValue = nullptr;
    engine::Text* labelPlaybackStateValue = nullptr;
    engine::Slider* scrollBarPitch = nullptr;
    engine::Slider* scrollBarFFT = nullptr;
    std::shared_ptr<engine::AudioMixer> mixerPlayer;  // exposes "PitchShifter" and "FFTShifter"

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void ClickButtonStart();
    void ClickButtonStop();
    void StartRecording();
    void StopRecording();
    void Subscribe();
    void Unsubscribe();
    void OnRecordingEnd(std::shared_ptr<engine::AudioClip> clip);
    void OnPlayingEnd(bool finished);
    void UpdateScrollBarPitch(float value);
    void UpdateScrollBarFFT(float value);
    void UpdateToggleAudioMixer(const engine::Toggle* toggle);
    const std::shared_ptr<engine::AudioClip>& currentClip() const { return _currentClip; }
    const engine::MethodTable& Methods() const override;

    static constexpr const char* kPitchShifter = "PitchShifter";
    static constexpr const char* kFFTShifter = "FFTShifter";
    static constexpr float kMinPitch = 0.5f, kMaxPitch = 2.f;
    static constexpr float kMinFFT = 256.f, kMaxFFT = 4096.f;
    static constexpr float kNeutralPitch = 1.f, kNeutralFFT = 2048.f;

private:
    std::shared_ptr<engine::AudioClip> _currentClip;
    int recordingEndListener_ = 0;
    int playingEndListener_ = 0;
};
