#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class AudioDataLoadState { Unloaded, Loading, Loaded, Failed };

// A piece of sound: interleaved float samples, a channel count and a sample rate. Clips
// are shared objects (std::shared_ptr<AudioClip>); a clip lives while someone holds it.
//
// Sample positions ("offsetSamples", samples()) count frames: one value per channel.
// Storage grows as samples are written, so a long clip that is never written (a silent
// stand-in, a capture buffer that has only begun to fill) costs nothing; unwritten
// samples read as silence.
//
// Log lines:
//   "audio clip rejected: <name>: <reason>"        Create with a bad length, channel count or rate
//   "audio clip <name>: <what> rejected: <reason>" GetData / SetData with bad arguments
//   "audio clip malformed: <path>: <reason>"       Load of a file that is not a WAV we read
// (a missing file is logged by Resources as "resource missing: <path>").
class AudioClip {
public:
    // A clip of `lengthSamples` frames of silence; nullptr (logged) when a size is below 1.
    static std::shared_ptr<AudioClip> Create(const std::string& name, int lengthSamples, int channels, int frequency);
    // A mono 44100 Hz silent clip of the given length, for scenes whose sound files are
    // not in the repository; nullptr (logged) when `seconds` is not above 0.
    static std::shared_ptr<AudioClip> Silent(const std::string& name, float seconds);
    // A WAV file (16-bit PCM or 32-bit float) under the read-only data folder. A path
    // without an extension gets ".wav". The clip is named after the file, without the
    // extension. nullptr (logged) when the file is missing or malformed.
    static std::shared_ptr<AudioClip> Load(const std::string& resourcePath);

    static constexpr int kSilentFrequency = 44100;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Frames per channel.
    int samples() const { return samples_; }
    // Seconds.
    float length() const { return static_cast<float>(samples_) / static_cast<float>(frequency_); }

    // Copies `count` values (interleaved, so count / channels frames) from frame
    // `offsetSamples` on. A read that runs past the end goes on from the start of the
    // clip. False (logged, `out` untouched) for a null buffer, a negative count or an
    // offset outside the clip.
    bool GetData(float* out, int count, int offsetSamples) const;
    // Writes `count` values from frame `offsetSamples` on, wrapping the same way.
    bool SetData(const float* data, int count, int offsetSamples);
    // The value at one frame and channel (0 outside the clip).
    float Sample(int frame, int channel) const;

    // Our clips are always in memory; the load state exists for code that checks it.
    AudioDataLoadState loadState() const { return loadState_; }
    // Unloaded becomes Loaded at once (the samples stay in memory); false when Failed.
    bool LoadAudioData();
    bool UnloadAudioData();
    // Makes later loads fail, as a damaged file would (for tests of the failure path).
    void SimulateLoadFailure() { loadState_ = AudioDataLoadState::Failed; }

private:
    AudioClip(std::string name, int samples, int channels, int frequency);
    bool CheckRange(const char* what, const void* buffer, int count, int offsetSamples) const;

    std::string name_;
    int samples_ = 0;
    int channels_ = 1;
    int frequency_ = kSilentFrequency;
    AudioDataLoadState loadState_ = AudioDataLoadState::Loaded;
    std::vector<float> data_;  // the first data_.size() values; the rest are silence
};

} // namespace engine
