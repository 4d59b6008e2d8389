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

// Every source alive, in creation order. Never destroyed, so sources torn down at exit
// can still take themselves out.
std::vector<AudioSource*>& sources() {
    static auto* list = new std::vector<AudioSource*>;
    return *list;
}

// Adds `clip` played from frame `position` at `step` clip frames an output frame.
void RenderClip(const AudioClip& clip, double position, double step, bool loop, std::span<float> out, int channels,
                float gain) {
    const double length = clip.samples();
    const int clipChannels = clip.channels();
    const std::size_t frames = out.size() / static_cast<std::size_t>(channels);
    for (std::size_t i = 0; i < frames; ++i) {
        if (position >= length) {
            if (!loop) return;
            position = std::fmod(position, length);
        }
        const int at = static_cast<int>(position);
        const float f = static_cast<float>(position - at);
        const int next = at + 1 < clip.samples() ? at + 1 : (loop ? 0 : at + 1);
        for (int c = 0; c < channels; ++c) {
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
    if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!CanPlay(clip.get())) return;
    const float scale = std::isnan(volumeScale) ? 0.f : std::max(0.f, volumeScale);
    playLog_.push_back({clip->name(), true, scale, volume_});
    oneShots_.push_back({std::move(clip), scale, 0});
}

bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }

void AudioSource::SetVolume(float volume) { volume_ = std::isnan(volume) ? 0.f : std::clamp(volume, 0.f, 1.f); }

void AudioSource::SetPitch(float pitch) {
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
    if (size > 0) std::fill(out, out + size, 0.f);
    if (!Spectrum::ValidSize(size)) {
        Reject("spectrum of size " + std::to_string(size), "not a power of two from 64 to 8192");
        return;
    }
    if (!clip_) return;
    if (channel < 0 || channel >= clip_->channels()) {
        Reject("spectrum of channel " + std::to_string(channel),
               "the clip has " + std::to_string(clip_->channels()) + " channels");
        return;
    }
    if (!playing_ || paused_) return;
    // One engine thread: the block and the transform's work space are reused.
    static std::vector<float> block;
    static Spectrum spectrum;
    const int n = 2 * size;
    const int frames = clip_->samples();
    const int end = timeSamples();
    block.assign(static_cast<std::size_t>(n), 0.f);
    for (int i = 0; i < n; ++i) {
        int frame = end - n + i;
        if (frame < 0) {
            if (!loop_) continue;
            frame = ((frame % frames) + frames) % frames;
        }
        block[static_cast<std::size_t>(i)] = clip_->Sample(frame, channel) * volume_;
    }
    spectrum.Compute(block.data(), size, window, out);
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Advance(double seconds) {
    if (paused_) return;
    const double rate = seconds * pitch_;
    if (playing_) {
        position_ += rate * clip_->frequency();
        const double length = clip_->samples();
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
    std::erase_if(oneShots_, [](const OneShot& s) { return s.position + kFrameSlack >= s.clip->samples(); });
}

void AudioSource::AdvanceAll(double seconds) {
    if (AudioListener::pause() || seconds <= 0) return;
    for (AudioSource* s : sources()) s->Advance(seconds);
}

} // namespace engine
