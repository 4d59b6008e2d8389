#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/FFTWindow.h"
#include "engine/core/Behaviour.h"

namespace engine {

// Plays clips on its object. Headless, nothing is heard, but playback runs with the
// clock: each frame the play position moves on by the frame's unscaled length (audio
// does not follow timeScale) times the pitch, unless the source or the listener is
// paused. A clip that does not loop stops at its end and its position goes back to 0.
//
// One-shots play alongside the main clip without interrupting it; Stop ends them too.
// isPlaying is true while the main clip or a one-shot plays. Disabling the source (or
// hiding its object) stops it; enabling it plays its clip when playOnAwake is set.
// Every Play and PlayOneShot is recorded in playLog(), for tests and the driver.
//
// Log lines ("<object>" is the source's object):
//   "audio source <object>: nothing to play"            Play / PlayOneShot without a clip
//   "audio source <object>: cannot play while disabled"
//   "audio source <object>: <what> rejected: <reason>"  bad time, pitch or spectrum request
class AudioSource : public Behaviour {
public:
    struct PlayRecord {
        std::string clip;
        bool oneShot = false;
        float volumeScale = 1.f;   // the one-shot's scale; 1 for Play
        float sourceVolume = 1.f;  // the source's volume when it started
    };
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float volumeScale = 1.f;
        double position = 0;  // frames played
    };

    AudioSource();
    AudioSource(const AudioSource& other);  // settings only; the copy is not playing
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A different clip stops the main clip (one-shots go on).
    void SetClip(std::shared_ptr<AudioClip> clip);

    // The main clip from its start, cutting whatever the main clip was playing.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.f);
    bool isPlaying() const;

    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped into 0..1
    // 0 to 3; values outside are clamped (a negative pitch is logged: no reverse playback).
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return output_; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { output_ = std::move(group); }

    // The main clip's play position (0 without a clip). Setting it outside the clip clamps
    // into the clip and is logged.
    float time() const;
    void SetTime(float seconds);
    int timeSamples() const;
    void SetTimeSamples(int frame);

    // The magnitude spectrum (see Spectrum) of the 2 * size frames of `channel` that the
    // main clip has just played, ending at the play position, times the source's volume
    // (mute and the listener silence the output only). Before the clip's start the frames
    // are silence, or the clip's end when it loops. `size` is a power of two from 64 to
    // 8192. Zeros when the source is not playing, and (logged) for a bad size or channel.
    void GetSpectrumData(float* out, int size, int channel, FFTWindow window) const;
    // The `n` frames of `channel` ending at the play position as the source sounds: the
    // main clip times the source's volume, through the effects of its output group (a
    // pitch shift that reads on from a little before the block, so the block sounds as it
    // does in the middle of the clip). Before the clip's start the frames are silence, or
    // the clip's end when it loops. Zeros when the source is not playing, and (logged) for
    // a null buffer, an `n` outside 1 to kMaxOutputData or a bad channel.
    void GetOutputData(float* out, int n, int channel) const;
    static constexpr int kMaxOutputData = 1 << 20;

    const std::vector<PlayRecord>& playLog() const { return playLog_; }
    void ClearPlayLog() { playLog_.clear(); }
    // The one-shots still sounding.
    const std::vector<OneShot>& oneShots() const { return oneShots_; }

    void OnEnable() override;
    void OnDisable() override;

    // The audio frame step: every source moves on by `seconds` of unscaled time.
    static void AdvanceAll(double seconds);

    // Adds to `out` (interleaved, `channels` a frame, `rate` frames a second) what the
    // source sounds over the next out.size() / channels frames from where it stands now:
    // its main clip and its one-shots at its pitch and volume, times `gain`. A mono clip is
    // heard on every channel. Nothing moves on: the frame step does that. A muted, paused
    // or stopped source adds nothing.
    void Render(std::span<float> out, int channels, int rate, float gain) const;
    // Every source alive, in creation order.
    static const std::vector<AudioSource*>& All();

private:
    void Advance(double seconds);
    bool CanPlay(const AudioClip* clip) const;
    void Reject(const std::string& what, const std::string& reason) const;
    // False (logged) for a channel the clip does not have.
    bool CheckChannel(const char* what, int channel) const;
    // The `n` frames of `channel` ending at frame `end` times the volume, into `block`.
    void PlayedFrames(int end, int n, int channel, float* block) const;

    std::shared_ptr<AudioClip> clip_;
    bool playing_ = false;  // the main clip
    bool paused_ = false;
    double position_ = 0;   // frames of the main clip
    bool loop_ = false;
    float volume_ = 1.f;
    float pitch_ = 1.f;
    bool mute_ = false;
    bool playOnAwake_ = true;
    std::shared_ptr<AudioMixerGroup> output_;
    std::vector<OneShot> oneShots_;
    std::vector<PlayRecord> playLog_;
};

} // namespace engine
