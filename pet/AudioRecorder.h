#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "pet/AudioRecorderClipEvent.h"
#include "pet/AudioRecorderEvent.h"

namespace engine {
class AudioClip;
class AudioSource;
}

// The pet's ears: the microphone's capture, played (muted) on the recorder's own source so
// that each frame's level can be measured, the start of a phrase at a loud frame and its end
// after two seconds of quiet, and the phrase cut out of the capture into a clip of its own.
//
// Starting is not done inside the call: StartRecording returns in `Prepare`, and the first
// frame that finds a captured sample finishes the start (`Sleep`, the source playing,
// OnRecordingStart); after 1 s without one the capture ends and the recorder stays stopped.
// A device reporting no rate range (0, 0) captures at `frequency`.
//
// Listening never dies by itself: a capture that reaches its buffer's end is ended as
// StopRecording does (a phrase under way is cut there) and listening starts again, and so
// it does after a quiet end whose cut yields no clip. There is one capture buffer at most: a
// start ends the running capture first, and disabling or destroying the recorder ends its
// capture and lets its buffer go. A stop while no phrase is under way cuts nothing.
//
// Log lines: "Microphone was not find" (no capture device), "Microphone gave no samples".
class AudioRecorder : public engine::Behaviour {
public:
    enum class RecordingState { Stop = 0, Prepare = 1, Sleep = 2, Record = 3 };

    float noiseMin = 0.1f;       // a frame whose level is above it is loud
    int frequency = 44100;       // the rate asked for, in Hz
    int timeForRecording = 600;  // seconds of capture buffer
    float timeForSilence = 2.f;  // seconds the capture must hold before a phrase may end
    AudioRecorderEvent OnRecordingStart;
    AudioRecorderClipEvent OnRecordingEnd;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // Starts listening; false when there is no capture device.
    bool StartRecording();
    // Ends the capture and cuts the phrase under way.
    void StopRecording();
    // This frame's level: the mean magnitude of the source's spectrum, times 1000.
    float GetCurrentFrameAverage();
    RecordingState State() const { return _state; }
    float currentFrameAverage() const { return currentFrameAverage_; }
    static const char* StateName(RecordingState state);
    // The capture rate in use and where the current phrase begins in the capture.
    int captureRate() const { return _frequency; }
    int startSample() const { return _startSample; }
    const engine::MethodTable& Methods() const override;

    static constexpr int kBins = 1024;
    static constexpr int kMinRate = 100;
    static constexpr double kPreRollSeconds = 0.2;
    static constexpr float kQuietSeconds = 2.f;
    static constexpr float kFirstSampleSeconds = 1.f;
    static constexpr const char* kPhraseClip = "audio";

private:
    void FinishStart();
    // Ends the capture and lets its buffer go.
    void EndCapture();
    // Ends the capture from the listening step, and listens again unless a phrase went off
    // to be played (its playback's end starts listening again).
    void StopAndListenAgain();
    bool PhraseMayStart() const;
    // The device in use is still in the list.
    bool DeviceThere() const;

    float currentFrameAverage_ = 0.f;
    engine::AudioSource* _sourceRecording = nullptr;
    RecordingState _state = RecordingState::Stop;
    std::array<float, kBins> _clipSampleData{};
    float _time = 0.f;
    int _frequency = 0;
    int _startSample = 0;
    std::string _micName;
    float prepareSince_ = 0.f;  // unscaled time of the start
    bool cutGaveClip_ = false;
};
