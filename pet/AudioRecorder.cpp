/*
 * Runs a state machine one step per frame in Update: Prepare waits for the first sample, Sleep
 * listens for a loud frame, Record waits for quiet. StartRecording opens the buffer and hands it
 * to the source, whose play position then marks where a phrase begins and ends. StopRecording
 * copies that span into a new clip before EndCapture drops the buffer. A cut that yields a clip
 * leaves the recorder stopped until StartRecording is called again.
 */
#include "pet/AudioRecorder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Managers.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "pet/PetView.h"
#include "rooms/RoomManager.h"

using engine::Microphone;

namespace {
constexpr const char* kLogNoDevice = "Microphone was not find";
constexpr const char* kLogNoSamples = "Microphone gave no samples";
constexpr const char* kListening = "slusa";
} // namespace

const char* AudioRecorder::StateName(RecordingState state) {
    switch (state) {
        case RecordingState::Stop: return "Stop";
        case RecordingState::Prepare: return "Prepare";
        case RecordingState::Sleep: return "Sleep";
        case RecordingState::Record: return "Record";
    }
    return "Stop";
}

void AudioRecorder::Awake() { _sourceRecording = GetComponent<engine::AudioSource>(); }

// The source is fetched before StartRecording, which puts the capture buffer on it.
void AudioRecorder::OnEnable() {
    _sourceRecording = GetComponent<engine::AudioSource>();
    StartRecording();
}

// Goes straight to EndCapture, not StopRecording, so a phrase under way is dropped and
// OnRecordingEnd is not raised.
void AudioRecorder::OnDisable() {
    EndCapture();
    _state = RecordingState::Stop;
}

void AudioRecorder::OnDestroy() {
    EndCapture();
    _state = RecordingState::Stop;
}

bool AudioRecorder::StartRecording() {
    if (Microphone::devices().empty()) {
        engine::Log::Warning(kLogNoDevice);
        return false;
    }
    // Must come before _micName changes, since EndCapture ends the device named there.
    EndCapture();
    _micName = Microphone::devices().front();
    _state = RecordingState::Prepare;
    int minFreq = 0, maxFreq = 0;
    Microphone::GetDeviceCaps(_micName, minFreq, maxFreq);
    // A device offering 8000 to 16000 Hz turns the default 44100 into 16000. Both limits are
    // raised to at least kMinRate, so a clamped rate is never below 100 Hz.
    _frequency = minFreq == 0 && maxFreq == 0
                     ? frequency
                     : std::clamp(frequency, std::max(minFreq, kMinRate), std::max(maxFreq, kMinRate));
    auto buffer = Microphone::Start(_micName, false, timeForRecording, _frequency);
    if (!buffer) {
        _state = RecordingState::Stop;
        return false;
    }
    if (_sourceRecording) _sourceRecording->SetClip(buffer);
    _time = 0.f;
    _startSample = 0;
    prepareSince_ = engine::Time::unscaledTime();
    return true;
}

// Polled from Update while in Prepare. The source plays only once a sample exists, and the state
// is already Sleep when the listeners run. The wait is measured in unscaled time, so a changed
// time scale does not stretch it.
void AudioRecorder::FinishStart() {
    if (Microphone::GetPosition(_micName) >= 1) {
        _state = RecordingState::Sleep;
        if (_sourceRecording) _sourceRecording->Play();
        OnRecordingStart.Invoke();
        return;
    }
    if (engine::Time::unscaledTime() - prepareSince_ < kFirstSampleSeconds) return;
    engine::Log::Warning(kLogNoSamples);
    EndCapture();
    _state = RecordingState::Stop;
}

// With 1024 bins, magnitudes that sum to 0.1024 average 0.0001 and give a level of 0.1, the
// default noiseMin. Without a source the level is 0.
float AudioRecorder::GetCurrentFrameAverage() {
    if (!_sourceRecording) return currentFrameAverage_ = 0.f;
    _sourceRecording->GetSpectrumData(_clipSampleData.data(), kBins, 0, engine::FFTWindow::Rectangular);
    float sum = 0.f;
    for (float bin : _clipSampleData) sum += std::fabs(bin);
    return currentFrameAverage_ = sum / static_cast<float>(kBins) * 1000.f;
}

// Update asks this only in Sleep, so opening one of these rooms or panels holds back a new phrase
// but does not cut one already being recorded.
bool AudioRecorder::PhraseMayStart() const {
    using R = RoomManager;
    if (!PetView::TutorialDone() || PetView::ToiletVisit()) return false;
    for (engine::GameObject* R::*room : {&R::InterStitial, &R::SettingsSoba, &R::Presvlacenje1, &R::NjivaObject,
                                          &R::Supermarket, &R::MixerFood, &R::BedRoom, &R::QuitPanel})
        if (PetView::RoomShown(room)) return false;
    return true;
}

void AudioRecorder::Update() {
    // Frames that leave early report a level of 0, not the last one measured.
    currentFrameAverage_ = 0.f;
    if (_state == RecordingState::Stop) return;
    if (!DeviceThere()) {
        // The device went away (the permission was taken back): nothing more to hear.
        EndCapture();
        _state = RecordingState::Stop;
        return;
    }
    if (_state == RecordingState::Prepare) {
        FinishStart();
        return;
    }
    if (!Microphone::IsRecording(_micName)) {
        // The buffer is full: what was under way is cut there, and listening goes on.
        StopAndListenAgain();
        return;
    }
    const float level = GetCurrentFrameAverage();
    const int position = _sourceRecording ? _sourceRecording->timeSamples() : 0;
    if (_state == RecordingState::Sleep && level > noiseMin && PhraseMayStart()) {
        _state = RecordingState::Record;
        PetView::PetPlays(kListening);
        // Reaches back 0.2 s so the phrase's onset is kept: at 44100 Hz that is 8820 samples, so
        // position 50000 starts at 41180 and position 5000 starts at 0.
        _startSample = std::max(0, position - static_cast<int>(_frequency * kPreRollSeconds));
    }
    if (_state != RecordingState::Record) return;
    if (level > noiseMin) {
        // A loud frame restarts the quiet count, the phrase's first frame included.
        _time = 0.f;
        return;
    }
    _time += engine::Time::deltaTime();
    // Both must hold: with the defaults at 44100 Hz, over 2 s of unbroken quiet and a position
    // past sample 88200.
    if (_time > kQuietSeconds && static_cast<double>(position) > static_cast<double>(_frequency) * timeForSilence)
        StopAndListenAgain();
}

void AudioRecorder::StopAndListenAgain() {
    StopRecording();
    if (!cutGaveClip_ && isActiveAndEnabled()) StartRecording();
}

void AudioRecorder::StopRecording() {
    cutGaveClip_ = false;
    if (Microphone::devices().empty()) return;
    // Read before the state is reset, since only Record has a phrase to cut.
    const bool phrase = _state == RecordingState::Record;
    _state = RecordingState::Stop;
    _time = 0.f;
    const std::shared_ptr<engine::AudioClip> buffer = _sourceRecording ? _sourceRecording->clip() : nullptr;
    if (phrase && buffer) {
        // Drops the last second, part of the closing quiet. At 44100 Hz, position 220500 and start
        // 88200 leave 88200 samples, or 2 s. A span of one second or less leaves n below 1 and
        // gives no clip.
        const int n = _sourceRecording->timeSamples() - _frequency - _startSample;
        if (n >= 1) {
            const int channels = buffer->channels();
            std::vector<float> samples(static_cast<std::size_t>(n) * static_cast<std::size_t>(channels));
            buffer->GetData(samples.data(), static_cast<int>(samples.size()), _startSample);
            if (auto clip = engine::AudioClip::Create(kPhraseClip, n, channels, _frequency)) {
                clip->SetData(samples.data(), static_cast<int>(samples.size()), 0);
                cutGaveClip_ = true;
                // The capture ends before the listeners run: if one of them calls StartRecording
                // inside the event, an EndCapture placed after it would end the new capture.
                EndCapture();
                OnRecordingEnd.Invoke(clip);
                return;
            }
        }
    }
    EndCapture();
}

// An empty name, as before the first start, counts as no device, and EndCapture then skips
// Microphone::End.
bool AudioRecorder::DeviceThere() const {
    const auto& devices = Microphone::devices();
    return !_micName.empty() && std::find(devices.begin(), devices.end(), _micName) != devices.end();
}

void AudioRecorder::EndCapture() {
    if (DeviceThere()) Microphone::End(_micName);
    if (_sourceRecording) {
        _sourceRecording->Stop();
        _sourceRecording->SetClip(nullptr);
    }
}

const engine::MethodTable& AudioRecorder::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<AudioRecorder>(Behaviour::Methods())
                                                 .Add("StartRecording", &AudioRecorder::StartRecording)
                                                 .Add("StopRecording", &AudioRecorder::StopRecording);
    return table;
}
