/*
 * Keeps a loop going between recorder and player: the recorder's end event hands over a clip to
 * play, and a playback that finished starts the recorder again. The loop lives only while the two
 * listeners are attached, so starting subscribes first and stopping unsubscribes first. The
 * sliders work in positions from 0 to 1, which are mapped to and from the mixer's own ranges.
 */
#include "pet/SceneManagerPrica.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "pet/AudioPlayer.h"
#include "pet/AudioRecorder.h"

namespace {
// Where `value` lies between `lo` and `hi`, from 0 to 1.
float Position(float value, float lo, float hi) { return (value - lo) / (hi - lo); }
} // namespace

void SceneManagerPrica::Start() {
    float v = 0.f;
    if (mixerPlayer) {
        // A parameter the mixer lacks or fails to read leaves its slider untouched. A pitch of 1
        // puts the bar at (1 - 0.5) / 1.5, about 0.33.
        if (scrollBarPitch && mixerPlayer->HasParameter(kPitchShifter) && mixerPlayer->GetFloat(kPitchShifter, v))
            scrollBarPitch->SetValue(Position(v, kMinPitch, kMaxPitch));
        if (scrollBarFFT && mixerPlayer->HasParameter(kFFTShifter) && mixerPlayer->GetFloat(kFFTShifter, v))
            scrollBarFFT->SetValue(Position(v, kMinFFT, kMaxFFT));
    }
    // Listening begins by itself at the start, through the same path as the button, so the buttons
    // show the right state.
    ClickButtonStart();
}

void SceneManagerPrica::Update() {
    if (labelRecordingStateValue && recorder) labelRecordingStateValue->text = AudioRecorder::StateName(recorder->State());
    if (labelPlaybackStateValue && player) labelPlaybackStateValue->text = player->isPlaying() ? "True" : "False";
}

// The listeners capture this object's bare pointer, so they must be gone before it is.
void SceneManagerPrica::OnDestroy() { Unsubscribe(); }

void SceneManagerPrica::ClickButtonStart() {
    if (buttonStart) buttonStart->SetActive(false);
    if (buttonStop) buttonStop->SetActive(true);
    StartRecording();
}

void SceneManagerPrica::ClickButtonStop() {
    if (buttonStart) buttonStart->SetActive(true);
    if (buttonStop) buttonStop->SetActive(false);
    StopRecording();
}

void SceneManagerPrica::StartRecording() {
    // Attached before the recorder starts, so that no end of a phrase can be missed.
    Subscribe();
    if (recorder) recorder->StartRecording();
}

void SceneManagerPrica::StopRecording() {
    // Detached before the two stops, so an end event raised by stopping cannot start a playback or
    // a new recording.
    Unsubscribe();
    if (recorder) recorder->StopRecording();
    if (player) player->StopPlaying();
}

void SceneManagerPrica::Subscribe() {
    Unsubscribe();
    if (recorder)
        recordingEndListener_ =
            recorder->OnRecordingEnd.AddListener([this](std::shared_ptr<engine::AudioClip> clip) { OnRecordingEnd(std::move(clip)); });
    if (player) playingEndListener_ = player->OnPlaybackEnd.AddListener([this](bool finished) { OnPlayingEnd(finished); });
}

void SceneManagerPrica::Unsubscribe() {
    if (recorder && recordingEndListener_) recorder->OnRecordingEnd.RemoveListener(recordingEndListener_);
    if (player && playingEndListener_) player->OnPlaybackEnd.RemoveListener(playingEndListener_);
    // An id of 0 means no listener is held; clearing both makes a repeated call harmless.
    recordingEndListener_ = playingEndListener_ = 0;
}

void SceneManagerPrica::OnRecordingEnd(std::shared_ptr<engine::AudioClip> clip) {
    if (player) {
        // The playback's start reports the end of the one before, which lets the old clip go;
        // only then is the new one kept.
        player->StartPlaying(clip);
        _currentClip = std::move(clip);
        return;
    }
    _currentClip = std::move(clip);
    // Without a player the clip is let go at once, and false keeps the recorder from being started
    // again here.
    OnPlayingEnd(false);
}

void SceneManagerPrica::OnPlayingEnd(bool finished) {
    _currentClip.reset();
    // A playback that was cut short only releases its clip; listening resumes after one reported
    // as finished.
    if (finished && recorder) recorder->StartRecording();
}

void SceneManagerPrica::UpdateScrollBarPitch(float value) {
    // The inverse of Position: a bar at 0.5 gives 0.5 + 1.5 × 0.5 = 1.25.
    if (mixerPlayer && scrollBarPitch) mixerPlayer->SetFloat(kPitchShifter, kMinPitch + (kMaxPitch - kMinPitch) * value);
}

void SceneManagerPrica::UpdateScrollBarFFT(float value) {
    if (mixerPlayer && scrollBarFFT) mixerPlayer->SetFloat(kFFTShifter, kMinFFT + (kMaxFFT - kMinFFT) * value);
}

void SceneManagerPrica::UpdateToggleAudioMixer(const engine::Toggle* toggle) {
    if (!toggle) return;
    const bool on = toggle->isOn();
    for (engine::Slider* bar : {scrollBarPitch, scrollBarFFT})
        if (bar) bar->SetInteractable(on);
    // Switching on only unlocks the bars, which stay where they are. Switching off also moves them
    // to neutral: the window's 2048 lies at 1792 / 3840, about 0.47. Only the bars are set here;
    // the mixer is written in the two UpdateScrollBar methods.
    if (on) return;
    if (scrollBarPitch) scrollBarPitch->SetValue(Position(kNeutralPitch, kMinPitch, kMaxPitch));
    if (scrollBarFFT) scrollBarFFT->SetValue(Position(kNeutralFFT, kMinFFT, kMaxFFT));
}

const engine::MethodTable& SceneManagerPrica::Methods() const {
    // Built once, on the first call. The strings are the names the methods are found by, so
    // renaming a method must not change its string by accident.
    static const engine::MethodTable table = engine::MethodTable::Of<SceneManagerPrica>(Behaviour::Methods())
                                                 .Add("ClickButtonStart", &SceneManagerPrica::ClickButtonStart)
                                                 .Add("ClickButtonStop", &SceneManagerPrica::ClickButtonStop)
                                                 .Add("StartRecording", &SceneManagerPrica::StartRecording)
                                                 .Add("StopRecording", &SceneManagerPrica::StopRecording)
                                                 .Add("Subscribe", &SceneManagerPrica::Subscribe)
                                                 .Add("Unsubscribe", &SceneManagerPrica::Unsubscribe)
                                                 .Add("OnPlayingEnd", &SceneManagerPrica::OnPlayingEnd)
                                                 .Add("UpdateScrollBarPitch", &SceneManagerPrica::UpdateScrollBarPitch)
                                                 .Add("UpdateScrollBarFFT", &SceneManagerPrica::UpdateScrollBarFFT);
    return table;
}
