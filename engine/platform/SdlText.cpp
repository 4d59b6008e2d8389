/*
 * Draws text into masks of one coverage byte per pixel and keeps them by text, size, wrap width
 * and alignment. Render looks in the kept masks first, then gets the font from FontOfSize and lets
 * SDL_ttf lay the text out.
 */
#include "engine/platform/SdlText.h"

#include <SDL.h>
#include <SDL_ttf.h>


namespace engine {

std::shared_ptr<SdlText> SdlText::Open(const std::string& fontPath, std::string& error) {
    if (TTF_Init() != 0) {
        error = std::string("no text: SDL_ttf does not start: ") + TTF_GetError();
        return nullptr;
    }
    // Made before the font is tried, so that on failure the destructor runs TTF_Quit to match
    // TTF_Init.
    std::shared_ptr<SdlText> text(new SdlText(fontPath));
    if (!text->FontOfSize(16)) {
        error = "no text: the font " + fontPath + " cannot be read: " + TTF_GetError();
        return nullptr;
    }
    return text;
}

SdlText::~SdlText() {
    // The fonts must be closed before TTF_Quit shuts the library down.
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    TTF_Quit();
}

TTF_Font* SdlText::FontOfSize(int pixelSize) {
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(path_.c_str(), pixelSize);
    // A size that fails to open is not kept, so the next request for it tries the file again.
    if (font) fonts_.emplace(pixelSize, font);
    return font;
}

const TextRasterizer::Mask* SdlText::Render(const std::string& text, int pixelSize, int wrapWidth, Align align) {
    if (text.empty() || pixelSize < 1) return nullptr;
    Key key{text, pixelSize, wrapWidth, align};
    auto it = masks_.find(key);
    // A kept mask of width 0 stands for a text that could not be drawn, and gives nullptr without
    // another try.
    if (it != masks_.end()) return it->second.width > 0 ? &it->second : nullptr;
    // At the limit all masks go at once, which ends every pointer Render returned before; callers
    // must not hold one across calls.
    if (masks_.size() >= kKeptMasks) masks_.clear();
    // The entry is made before drawing, so each early return below leaves it empty and the failure
    // is remembered.
    Mask& mask = masks_[key];
    TTF_Font* font = FontOfSize(pixelSize);
    if (!font) return nullptr;
    // The alignment belongs to the font, which texts of the same size share, so it is set before
    // each drawing.
    TTF_SetFontWrappedAlign(font, align == Align::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                          : TTF_WRAPPED_ALIGN_CENTER);
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                    static_cast<Uint32>(std::max(0, wrapWidth)));
    if (!s) return nullptr;
    // A known pixel layout puts alpha in the top eight bits. The text is drawn in white, so alpha
    // alone is its coverage: 0x80FFFFFF gives 128.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!argb) return nullptr;
    mask.width = argb->w;
    mask.height = argb->h;
    mask.coverage.resize(static_cast<std::size_t>(argb->w) * static_cast<std::size_t>(argb->h));
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        // Rows are stepped by pitch, in bytes, since a surface row may be longer than its pixels.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            mask.coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(argb->w) + static_cast<std::size_t>(x)] =
                static_cast<std::uint8_t>(row[x] >> 24);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return mask.width > 0 ? &mask : nullptr;
}

} // namespace engine
