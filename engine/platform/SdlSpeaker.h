#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace engine {

// The desktop's loudspeaker, through SDL2's default playback device: each frame the
// sources' sound for the frame's length (AudioOutput) is queued to it. No more than
// kMostQueued seconds wait in the queue: a frame that would pass it is left out, so a
// script running faster than the clock does not pile sound up. When the queue runs dry,
// kLead seconds of silence go before the next frame's sound.
class SdlSpeaker {
public:
    // Nullptr, with `error` saying why, when there is no playback device.
    static std::unique_ptr<SdlSpeaker> Open(std::string& error);
    ~SdlSpeaker();
    SdlSpeaker(const SdlSpeaker&) = delete;
    SdlSpeaker& operator=(const SdlSpeaker&) = delete;

    // Queues what the sources sound over the next `seconds`.
    void Play(double seconds);

    static constexpr int kRate = 48000;
    static constexpr int kChannels = 2;
    static constexpr double kMostQueued = 0.25;
    static constexpr double kLead = 0.04;

private:
    explicit SdlSpeaker(std::uint32_t device) : device_(device) {}
    std::uint32_t device_;
    AudioOutput output_;
    double owed_ = 0;  // frames not yet queued, as a fraction
    std::vector<float> buffer_;
};

} // namespace engine
