#pragma once
#include <string>

#include "engine/platform/Letterbox.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class FrameBuffer;

// Puts a picture of the screen on an SDL renderer's output: scaled to fit, its aspect
// kept, centred between black bars (Letterbox).
class FramePresenter {
public:
    explicit FramePresenter(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~FramePresenter();
    FramePresenter(const FramePresenter&) = delete;
    FramePresenter& operator=(const FramePresenter&) = delete;

    // Draws `frame` on the output, not yet shown; false with `error` saying why.
    bool Draw(const FrameBuffer& frame, std::string& error);
    // Where the screen sits on the output now.
    Letterbox box(int screenWidth, int screenHeight) const;

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0, height_ = 0;
};

} // namespace engine
