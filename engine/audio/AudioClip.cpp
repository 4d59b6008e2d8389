/*
 * Keeps a clip's sound as interleaved floats, one per channel in each frame, and builds clips from
 * given sizes, as silence or from a WAV resource. The sample store may be shorter than the clip:
 * SetData grows it as far as it writes, and readers take whatever lies beyond its end as 0.
 * Offsets count frames, while buffer counts are single floats across all channels.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/audio/WavReader.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace engine {

AudioClip::AudioClip(std::string name, int samples, int channels, int frequency)
    : name_(std::move(name)), samples_(samples), channels_(channels), frequency_(frequency) {}

std::shared_ptr<AudioClip> AudioClip::Create(const std::string& name, int lengthSamples, int channels, int frequency) {
    const char* reason = nullptr;
    if (lengthSamples < 1) reason = "length below 1 sample";
    else if (channels < 1) reason = "channel count below 1";
    else if (frequency < 1) reason = "frequency below 1 Hz";
    if (reason) {
        Log::Error("audio clip rejected: " + name + ": " + reason);
        return nullptr;
    }
    return std::shared_ptr<AudioClip>(new AudioClip(name, lengthSamples, channels, frequency));
}

std::shared_ptr<AudioClip> AudioClip::Silent(const std::string& name, float seconds) {
    // Written as a negated comparison so that NaN is rejected too.
    if (!(seconds > 0.f)) {
        Log::Error("audio clip rejected: " + name + ": length not above 0 s");
        return nullptr;
    }
    // Rounds up to whole frames, but the small subtraction stops float error from adding one:
    // 100.0000001 gives 100, not 101. A tiny length can come out as 0 here, which is why at least
    // 1 frame is requested below.
    const double frames = std::ceil(static_cast<double>(seconds) * kSilentFrequency - 1e-6);
    // Tested while still a double, since casting a value too large for int is undefined; infinity
    // ends here as well.
    if (frames > static_cast<double>(INT32_MAX)) {
        Log::Error("audio clip rejected: " + name + ": too long");
        return nullptr;
    }
    return Create(name, std::max(1, static_cast<int>(frames)), 1, kSilentFrequency);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& resourcePath) {
    std::filesystem::path path(resourcePath);
    // "sounds/pop" becomes "sounds/pop.wav"; a path that already has an extension is left as it
    // is.
    if (!path.has_extension()) path += ".wav";
    const std::string rel = path.generic_string();
    const auto bytes = Resources::ReadBytes(rel);
    if (!bytes) return nullptr;
    std::string error;
    auto clip = WavReader::Parse(path.stem().string(), *bytes, error);
    if (!clip) Log::Error("audio clip malformed: " + rel + ": " + error);
    return clip;
}

// A count longer than the clip passes, because the callers wrap around. A null buffer is accepted
// only for a count of 0, and even then the offset must lie inside the clip.
bool AudioClip::CheckRange(const char* what, const void* buffer, int count, int offsetSamples) const {
    const char* reason = nullptr;
    if (!buffer && count > 0) reason = "no buffer";
    else if (count < 0) reason = "negative count";
    else if (offsetSamples < 0 || offsetSamples >= samples_) reason = "offset outside the clip";
    if (!reason) return true;
    Log::Error("audio clip " + name_ + ": " + what + " rejected: " + reason);
    return false;
}

bool AudioClip::GetData(float* out, int count, int offsetSamples) const {
    if (!CheckRange("GetData", out, count, offsetSamples)) return false;
    const std::size_t total = static_cast<std::size_t>(samples_) * static_cast<std::size_t>(channels_);
    std::size_t at = static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(channels_);
    // Reading wraps to the start: with 4 frames of 2 channels, offset 3 and count 4 read floats 6,
    // 7, 0 and 1.
    for (int i = 0; i < count; ++i) {
        out[i] = at < data_.size() ? data_[at] : 0.f;
        if (++at == total) at = 0;
    }
    return true;
}

bool AudioClip::SetData(const float* data, int count, int offsetSamples) {
    if (!CheckRange("SetData", data, count, offsetSamples)) return false;
    const std::size_t total = static_cast<std::size_t>(samples_) * static_cast<std::size_t>(channels_);
    std::size_t at = static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(channels_);
    const std::size_t n = static_cast<std::size_t>(count);
    // One past the highest float written. With a total of 8 and a start at 6, one float needs 7,
    // while two or more reach the end and need all 8. Comparing with `total - at` keeps the sum
    // from overflowing.
    const std::size_t reach = n >= total - at ? total : at + n;
    if (data_.size() < reach) data_.resize(reach, 0.f);
    for (std::size_t i = 0; i < n; ++i) {
        data_[at] = data[i];
        if (++at == total) at = 0;
    }
    return true;
}

// Unlike GetData, a frame past the end does not wrap: it reads as 0, and nothing is logged.
float AudioClip::Sample(int frame, int channel) const {
    if (frame < 0 || frame >= samples_ || channel < 0 || channel >= channels_) return 0.f;
    const std::size_t at = static_cast<std::size_t>(frame) * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(channel);
    return at < data_.size() ? data_[at] : 0.f;
}

// Only the state changes here and in UnloadAudioData: the samples stay in memory and GetData does
// not look at the state. Once Failed, neither call leaves that state.
bool AudioClip::LoadAudioData() {
    if (loadState_ == AudioDataLoadState::Failed) return false;
    loadState_ = AudioDataLoadState::Loaded;
    return true;
}

bool AudioClip::UnloadAudioData() {
    if (loadState_ == AudioDataLoadState::Failed) return false;
    loadState_ = AudioDataLoadState::Unloaded;
    return true;
}

} // namespace engine
