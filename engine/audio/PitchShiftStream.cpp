/*
 * Wraps one SoundTouch object, which Put creates on first use and replaces when the rate or
 * channel count changes. Process clears the output, puts and receives but does not flush, so sound
 * still held in the windows comes out in later calls. A caller that wants all of one block uses
 * Put, Flush and Receive in that order.
 */
#include "engine/audio/PitchShiftStream.h"

#include <SoundTouch.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/PitchShiftEffect.h"

namespace engine {
namespace {
// SoundTouch moves its buffers on every put, so a long block goes in in pieces.
constexpr std::size_t kChunkFrames = 4096;
} // namespace

// Defined here because the header only declares SoundTouch, and unique_ptr needs the full type to
// delete it.
PitchShiftStream::PitchShiftStream() = default;
PitchShiftStream::~PitchShiftStream() = default;

void PitchShiftStream::Put(std::span<const float> in, int channels, int rate, float ratio, int windowSamples) {
    if (channels < 1 || rate < 1) return;
    // Must come before the clamp, which a NaN would pass through unchanged.
    if (std::isnan(ratio)) ratio = 1.f;
    ratio = std::clamp(ratio, PitchShiftEffect::kMinRatio, PitchShiftEffect::kMaxRatio);
    const int window = std::clamp(windowSamples, PitchShiftEffect::kMinWindow, PitchShiftEffect::kMaxWindow);
    bool fresh = false;
    if (!st_ || channels != channels_ || rate != rate_) {
        fresh = true;
        st_ = std::make_unique<soundtouch::SoundTouch>();
        st_->setSampleRate(static_cast<unsigned>(rate));
        st_->setChannels(static_cast<unsigned>(channels));
        st_->setSetting(SETTING_USE_QUICKSEEK, 1);
        channels_ = channels;
        rate_ = rate;
        // No clamped window is 0, so the next test sets the window on a new object.
        windowSamples_ = 0;
    }
    if (window != windowSamples_) {
        // Samples to milliseconds: 2048 at 48000 Hz is 42.67, set as 43. At least 1, since
        // SoundTouch takes 0 as automatic.
        st_->setSetting(SETTING_SEQUENCE_MS, std::max(1, static_cast<int>(std::lround(window * 1000.0 / rate))));
        windowSamples_ = window;
    }
    if (fresh || ratio != ratio_) {
        st_->setPitch(ratio);
        ratio_ = ratio;
    }
    const std::size_t frames = in.size() / static_cast<std::size_t>(channels);
    for (std::size_t at = 0; at < frames; at += kChunkFrames) {
        const std::size_t n = std::min(kChunkFrames, frames - at);
        st_->putSamples(in.data() + at * static_cast<std::size_t>(channels), static_cast<unsigned>(n));
    }
}

void PitchShiftStream::Flush() {
    if (st_) st_->flush();
}

int PitchShiftStream::Receive(std::span<float> out) {
    if (!st_) return 0;
    const auto frames = static_cast<unsigned>(out.size() / static_cast<std::size_t>(channels_));
    unsigned got = 0;
    // SoundTouch may hand over less than asked, so it is read until it has nothing ready.
    while (got < frames) {
        const unsigned r = st_->receiveSamples(out.data() + static_cast<std::size_t>(got) * channels_, frames - got);
        if (r == 0) break;
        got += r;
    }
    return static_cast<int>(got);
}

void PitchShiftStream::Process(std::span<const float> in, std::span<float> out, int channels, int rate, float ratio,
                               int windowSamples) {
    std::fill(out.begin(), out.end(), 0.f);
    if (channels < 1 || rate < 1) return;
    const std::size_t n = std::min(in.size(), out.size()) / static_cast<std::size_t>(channels) * channels;
    if (n == 0) return;
    Put(in.first(n), channels, rate, ratio, windowSamples);
    Receive(out.first(n));
}

int PitchShiftStream::pending() const {
    return st_ ? static_cast<int>(st_->numUnprocessedSamples() + st_->numSamples()) : 0;
}

} // namespace engine
