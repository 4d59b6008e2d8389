/*
 * Copies a frame into a streaming texture kept between calls and draws it, scaled, into the
 * letterbox. Draw fills only the renderer's back buffer; the caller shows it with
 * SDL_RenderPresent.
 */
#include "engine/platform/FramePresenter.h"

#include <SDL.h>

#include "engine/render/FrameBuffer.h"

namespace engine {

FramePresenter::~FramePresenter() {
    if (texture_) SDL_DestroyTexture(texture_);
}

Letterbox FramePresenter::box(int screenWidth, int screenHeight) const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return Letterbox::Fit(screenWidth, screenHeight, w, h);
}

bool FramePresenter::Draw(const FrameBuffer& frame, std::string& error) {
    if (frame.width() == 0 || frame.height() == 0) {
        error = "the screen has no pixels";
        return false;
    }
    // Only a new frame size remakes the texture; resizing the window merely changes the target
    // box. After a failed creation texture_ is null, so the next call tries again.
    if (!texture_ || width_ != frame.width() || height_ != frame.height()) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, frame.width(),
                                     frame.height());
        width_ = frame.width();
        height_ = frame.height();
        if (!texture_) {
            error = std::string("the screen's picture cannot be made: ") + SDL_GetError();
            return false;
        }
    }
    // The last argument is bytes per row, four per pixel: 4320 for a width of 1080.
    SDL_UpdateTexture(texture_, nullptr, frame.pixels().data(), frame.width() * 4);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // Clears the whole output, which is what paints the bars black.
    SDL_RenderClear(renderer_);
    const Letterbox b = box(frame.width(), frame.height());
    const SDL_Rect dest{b.x, b.y, b.width, b.height};
    // The picture's rows run from the bottom; the output's from the top.
    SDL_RenderCopyEx(renderer_, texture_, nullptr, &dest, 0.0, nullptr, SDL_FLIP_VERTICAL);
    return true;
}

} // namespace engine
