/*
 * Plays a main clip and overlapping one-shots by moving fractional frame positions through the
 * clips. Play, Stop, Pause and PlayOneShot change the playing state; Render reads the positions
 * without moving them, and AdvanceAll moves them by elapsed time, so the two have to be called in
 * step for continuous sound. GetSpectrumData and GetOutputData rebuild what was just heard from
 * the frames before the main clip's position, leaving one-shots out. Sources enter a shared list
 * when constructed and leave it when destroyed, and both the mixing and the advancing walk that
 * list.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/Spectrum.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr float kMaxPitch = 3.f;
constexpr double kFrameSlack = 1e-6;  // keeps 734.9999999 frames from reading as 734
// Frames of the clip before a block that an output group's effect hears first.
constexpr int kEffectLeadFrames = 16384;

// Every source alive, in creation order. Never destroyed, so sources torn down at exit
// can still take themselves out.
std::vector<AudioSource*>& sources() {
    static auto* list = new std::vector<AudioSource*>;
    return *list;
}

// Adds `clip` played from frame `position` at `step` clip frames an output frame.
void RenderClip(const AudioClip& clip, double position, double step, bool loop, std::span<float> out, int channels,
                float gain) {
    // The position is a by-value copy, so rendering leaves the source where it is. A 22050 Hz clip
    // at pitch 1 into 44100 Hz output has a step of 0.5, so every second output frame falls
    // halfway between two clip frames and is their average.
    const double length = clip.samples();
    const int clipChannels = clip.channels();
    const std::size_t frames = out.size() / static_cast<std::size_t>(channels);
    for (std::size_t i = 0; i < frames; ++i) {
        if (position >= length) {
            if (!loop) return;
            // fmod keeps the fraction: position 10.5 in a 10-frame loop goes on at 0.5, so the
            // loop does not drift.
            position = std::fmod(position, length);
        }
        const int at = static_cast<int>(position);
        const float f = static_cast<float>(position - at);
        // After the last frame a loop blends towards frame 0. Otherwise the index lies outside the
        // clip, where Sample gives 0, and the sound fades to silence within that frame.
        const int next = at + 1 < clip.samples() ? at + 1 : (loop ? 0 : at + 1);
        for (int c = 0; c < channels; ++c) {
            // Output channels beyond the clip's repeat its last one, so a mono clip is heard on
            // both sides; surplus clip channels are dropped.
            const int from = std::min(c, clipChannels - 1);
            const float v = clip.Sample(at, from) * (1.f - f) + clip.Sample(next, from) * f;
            out[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] += v * gain;
        }
        position += step;
    }
}

} // namespace

const std::vector<AudioSource*>& AudioSource::All() { return sources(); }

void AudioSource::Render(std::span<float> out, int channels, int rate, float gain) const {
    if (paused_ || mute_ || channels < 1 || rate < 1 || gain <= 0.f) return;
    const float g = gain * volume_;
    if (playing_ && clip_)
        RenderClip(*clip_, position_, static_cast<double>(pitch_) * clip_->frequency() / rate, loop_, out, channels, g);
    for (const OneShot& shot : oneShots_)
        RenderClip(*shot.clip, shot.position, static_cast<double>(pitch_) * shot.clip->frequency() / rate, false, out,
                   channels, g * shot.volumeScale);
}

AudioSource::AudioSource() { sources().push_back(this); }

// Copies settings but no playback state: the play position, running one-shots and play log stay
// with the original. The copy has to register itself as well, or it would be neither mixed nor
// advanced.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip_(other.clip_),
      loop_(other.loop_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      mute_(other.mute_),
      playOnAwake_(other.playOnAwake_),
      output_(other.output_) {
    sources().push_back(this);
}

AudioSource::~AudioSource() { std::erase(sources(), this); }

void AudioSource::Reject(const std::string& what, const std::string& reason) const {
    Log::Warning("audio source " + name() + ": " + what + " rejected: " + reason);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again must not interrupt it. A different clip stops the main playback,
    // while one-shots carry on.
    if (clip == clip_) return;
    clip_ = std::move(clip);
    playing_ = false;
    position_ = 0;
}

bool AudioSource::CanPlay(const AudioClip* clip) const {
    if (!clip) {
        Log::Warning("audio source " + name() + ": nothing to play");
        return false;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("audio source " + name() + ": cannot play while disabled");
        return false;
    }
    return true;
}

void AudioSource::Play() {
    if (!CanPlay(clip_.get())) return;
    playing_ = true;
    // The pause flag is shared, so this also releases one-shots that were held by Pause.
    paused_ = false;
    position_ = 0;
    playLog_.push_back({clip_->name(), false, 1.f, volume_});
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    position_ = 0;
    oneShots_.clear();
}

void AudioSource::Pause() {
    // An idle source is not marked paused, because PlayOneShot does not clear the flag and a later
    // one-shot would be held silently.
    if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!CanPlay(clip.get())) return;
    const float scale = std::isnan(volumeScale) ? 0.f : std::max(0.f, volumeScale);
    // Logged before the next line moves the clip pointer away.
    playLog_.push_back({clip->name(), true, scale, volume_});
    oneShots_.push_back({std::move(clip), scale, 0});
}

bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }

void AudioSource::SetVolume(float volume) { volume_ = std::isnan(volume) ? 0.f : std::clamp(volume, 0.f, 1.f); }

void AudioSource::SetPitch(float pitch) {
    // NaN leaves the old pitch in place, since clamp would let it through into the play position.
    if (std::isnan(pitch)) {
        Reject("pitch", "not a number");
        return;
    }
    if (pitch < 0.f) Reject("pitch " + std::to_string(pitch), "no reverse playback, played at 0");
    pitch_ = std::clamp(pitch, 0.f, kMaxPitch);
}

float AudioSource::time() const {
    return clip_ ? static_cast<float>(position_ / clip_->frequency()) : 0.f;
}

int AudioSource::timeSamples() const {
    if (!clip_) return 0;
    // The slack can round a position just short of the end up to the frame count, so the result is
    // capped at the last frame.
    return std::min(clip_->samples() - 1, static_cast<int>(std::floor(position_ + kFrameSlack)));
}

void AudioSource::SetTimeSamples(int frame) {
    if (!clip_) {
        Reject("play position", "no clip");
        return;
    }
    if (frame < 0 || frame >= clip_->samples()) {
        Reject("play position " + std::to_string(frame), "outside the clip's " + std::to_string(clip_->samples()) + " frames");
        frame = std::clamp(frame, 0, clip_->samples() - 1);
    }
    position_ = frame;
}

void AudioSource::SetTime(float seconds) {
    if (!clip_) {
        Reject("play position", "no clip");
        return;
    }
    if (std::isnan(seconds)) {
        Reject("play position", "not a number");
        return;
    }
    const double frames = static_cast<double>(seconds) * clip_->frequency();
    if (frames < 0 || frames >= clip_->samples()) {
        Reject("play position " + std::to_string(seconds) + " s", "outside the clip");
        // Past the end means the last frame: 3 s into a 2 s clip at 44100 Hz asks for frame 132300
        // and lands on 88199.
        position_ = std::clamp(frames, 0.0, static_cast<double>(clip_->samples() - 1));
        return;
    }
    position_ = frames;
}

void AudioSource::GetSpectrumData(float* out, int size, int channel, FFTWindow window) const {
    if (!out) {
        Reject("spectrum", "no buffer");
        return;
    }
    // Zeroed before the remaining checks, so a rejected size, a bad channel or a stopped source
    // leaves silence in the buffer, not old data.
    if (size > 0) std::fill(out, out + size, 0.f);
    if (!Spectrum::ValidSize(size)) {
        Reject("spectrum of size " + std::to_string(size), "not a power of two from 64 to 8192");
        return;
    }
    if (!clip_ || !CheckChannel("spectrum", channel) || !playing_ || paused_) return;
    // One engine thread: the block and the transform's work space are reused.
    static std::vector<float> block;
    static Spectrum spectrum;
    block.resize(static_cast<std::size_t>(2 * size));
    // The transform is given twice as many frames as the values asked for, ending just before the
    // current frame.
    PlayedFrames(timeSamples(), 2 * size, channel, block.data());
    spectrum.Compute(block.data(), size, window, out);
}

void AudioSource::GetOutputData(float* out, int n, int channel) const {
    if (!out) {
        Reject("output data", "no buffer");
        return;
    }
    if (n < 1 || n > kMaxOutputData) {
        Reject("output data of " + std::to_string(n) + " frames", "not 1 to " + std::to_string(kMaxOutputData));
        return;
    }
    std::fill(out, out + n, 0.f);
    if (!clip_ || !CheckChannel("output data", channel) || !playing_ || paused_) return;
    const int end = timeSamples();
    if (!output_ || !output_->hasPitchShift()) {
        PlayedFrames(end, n, channel, out);
        return;
    }
    // The effect hears a little of what came before, as it would have while playing.
    const int lead = std::min(kEffectLeadFrames, std::max(0, end - n));
    // The lead is capped by what lies before the block. With n = 1024, a position of 20000 allows
    // the full 16384 frames, 5000 allows 3976, and 500 allows none.
    std::vector<float> heard(static_cast<std::size_t>(lead + n));
    PlayedFrames(end, lead + n, channel, heard.data());
    std::vector<float> shifted(heard.size());
    // These are clip frames of one channel, so the effect runs in mono at the clip's own rate, not
    // the output's.
    output_->Apply(heard, shifted, 1, clip_->frequency());
    // Just the last n frames are wanted; the lead served to fill the effect.
    std::copy(shifted.end() - n, shifted.end(), out);
}

bool AudioSource::CheckChannel(const char* what, int channel) const {
    if (channel >= 0 && channel < clip_->channels()) return true;
    Reject(std::string(what) + " of channel " + std::to_string(channel),
           "the clip has " + std::to_string(clip_->channels()) + " channels");
    return false;
}

void AudioSource::PlayedFrames(int end, int n, int channel, float* block) const {
    const int frames = clip_->samples();
    for (int i = 0; i < n; ++i) {
        // The block covers frames end - n up to end - 1, oldest first.
        int frame = end - n + i;
        float v = 0.f;
        if (frame >= 0 || loop_) {
            // The remainder of a negative number is negative in C++, hence the added length: frame
            // -30 of a 100-frame loop becomes 70. Without looping, frames before the start stay 0.
            frame = ((frame % frames) + frames) % frames;
            v = clip_->Sample(frame, channel) * volume_;
        }
        block[i] = v;
    }
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

// Disabling discards the position and one-shots, so enabling again does not resume; with
// playOnAwake_ set the clip starts from frame 0.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::Advance(double seconds) {
    if (paused_) return;
    // Pitch scales the elapsed time: 0.5 s at pitch 2 moves a 44100 Hz clip on by 44100 frames.
    const double rate = seconds * pitch_;
    if (playing_) {
        position_ += rate * clip_->frequency();
        const double length = clip_->samples();
        // The slack counts a position that rounding left just under the end as finished, so a clip
        // does not linger for one more step.
        if (position_ + kFrameSlack >= length) {
            if (loop_) {
                position_ = std::fmod(position_, length);
            } else {
                playing_ = false;
                position_ = 0;
            }
        }
    }
    for (OneShot& shot : oneShots_) shot.position += rate * shot.clip->frequency();
    // One-shots ignore loop_ and are removed at their end; when the last one goes and the main
    // clip is not playing, isPlaying turns false.
    std::erase_if(oneShots_, [](const OneShot& s) { return s.position + kFrameSlack >= s.clip->samples(); });
}

void AudioSource::AdvanceAll(double seconds) {
    // Returning early leaves playing_ and the positions untouched, so playback resumes from the
    // same place once the listener's pause ends.
    if (AudioListener::pause() || seconds <= 0) return;
    for (AudioSource* s : sources()) s->Advance(seconds);
}

} // namespace engine
