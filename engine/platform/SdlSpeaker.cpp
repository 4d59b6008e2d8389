/*
 * Turns frame lengths in seconds into whole sample frames, mixes them and queues them on an SDL
 * device. Open starts the audio subsystem and the destructor releases it after closing the device.
 * Play carries state between calls: the fraction of a sample frame still owed, and the mixing
 * buffer it reuses.
 */
#include "engine/platform/SdlSpeaker.h"

#include <SDL.h>

#include <cmath>

namespace engine {

std::unique_ptr<SdlSpeaker> SdlSpeaker::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no sound: ") + SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = 1024;
    SDL_AudioSpec have{};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        error = std::string("no sound: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(device, 0);
    return std::unique_ptr<SdlSpeaker>(new SdlSpeaker(device));
}

SdlSpeaker::~SdlSpeaker() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSpeaker::Play(double seconds) {
    // Written this way round, the test turns away NaN as well as zero and negative lengths.
    if (!(seconds > 0)) return;
    // The fraction is carried over so rounding does not add up: 0.0167 s is 801.6 sample frames,
    // so 801 are mixed now and 0.6 waits for the next call.
    owed_ += seconds * kRate;
    const double whole = std::floor(owed_);
    owed_ -= whole;
    const auto frames = static_cast<std::size_t>(whole);
    if (frames == 0) return;
    buffer_.assign(frames * kChannels, 0.f);
    output_.Mix(buffer_, kChannels, kRate);
    const std::size_t bytes = buffer_.size() * sizeof(float);
    const double queued = static_cast<double>(SDL_GetQueuedAudioSize(device_)) / (sizeof(float) * kChannels * kRate);
    // The sound is already mixed by now, so a frame left out is dropped, not put off. With 0.24 s
    // queued, 0.0167 s more would pass 0.25.
    if (queued + seconds > kMostQueued) return;
    if (queued == 0) {
        // Ran dry (or starts): a little silence ahead, so that a frame a little late
        // is not heard as a crackle.
        const std::vector<float> lead(static_cast<std::size_t>(kLead * kRate) * kChannels, 0.f);
        SDL_QueueAudio(device_, lead.data(), static_cast<Uint32>(lead.size() * sizeof(float)));
    }
    SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(bytes));
}

} // namespace engine
