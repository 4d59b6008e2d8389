#pragma once
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/render/TextRasterizer.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Texts drawn with SDL_ttf in one font file. Each font size is opened once; the masks of
// the texts last drawn are kept, so a text that stays on the screen is laid out once.
class SdlText : public TextRasterizer {
public:
    // Nullptr, with `error` saying why, when SDL_ttf cannot start or the font cannot be read.
    static std::shared_ptr<SdlText> Open(const std::string& fontPath, std::string& error);
    ~SdlText() override;
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    const Mask* Render(const std::string& text, int pixelSize, int wrapWidth, Align align) override;

    static constexpr std::size_t kKeptMasks = 2048;

private:
    explicit SdlText(std::string path) : path_(std::move(path)) {}
    TTF_Font* FontOfSize(int pixelSize);

    std::string path_;
    std::map<int, TTF_Font*> fonts_;
    using Key = std::tuple<std::string, int, int, Align>;
    std::map<Key, Mask> masks_;
};

} // namespace engine
