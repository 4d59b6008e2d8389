#include "engine/platform/SdlCapture.h"

#include <SDL.h>

namespace engine {

std::shared_ptr<SdlCapture> SdlCapture::Find(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no microphone: ") + SDL_GetError();
        return nullptr;
    }
    // -1: the driver cannot count its devices, but may still open its default one.
    const int count = SDL_GetNumAudioDevices(1);
    char* defaultName = nullptr;
    SDL_AudioSpec spec{};
    const bool hasDefault = SDL_GetDefaultAudioInfo(&defaultName, &spec, 1) == 0;
    if (count == 0 || (count < 0 && !hasDefault)) {
        SDL_free(defaultName);
        error = "no microphone: the machine has no capture device";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The default device is the one opened; its name where the driver tells it.
    std::string name = defaultName && *defaultName ? defaultName : "";
    SDL_free(defaultName);
    if (name.empty() && count > 0)
        if (const char* first = SDL_GetAudioDeviceName(0, 1)) name = first;
    return std::shared_ptr<SdlCapture>(new SdlCapture(name.empty() ? kUnnamed : name));
}

SdlCapture::~SdlCapture() {
    Close();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlCapture::Open(int frequency) {
    Close();
    SDL_AudioSpec want{};
    want.freq = frequency;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    SDL_AudioSpec have{};
    // SDL converts whatever the device does to the rate asked for.
    device_ = SDL_OpenAudioDevice(nullptr, 1, &want, &have, 0);
    if (device_ == 0) return false;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlCapture::Close() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
}

void SdlCapture::Take(std::vector<float>& out) {
    if (device_ == 0) return;
    float block[1024];
    while (const Uint32 got = SDL_DequeueAudio(device_, block, sizeof block)) {
        out.insert(out.end(), block, block + got / sizeof(float));
        if (got < sizeof block) break;
    }
}

} // namespace engine
