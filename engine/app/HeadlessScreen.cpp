/*
 * Passes the pointer straight to Input and draws a frame off-screen only when a screenshot is
 * asked for.
 */
#include "engine/app/HeadlessScreen.h"

#include <iostream>

#include "engine/input/Input.h"
#include "engine/platform/FontFile.h"
#include "engine/platform/SdlText.h"
#include "engine/render/ScreenRenderer.h"
#include "engine/render/Screenshot.h"

namespace engine {

// Defined here, where ScreenRenderer is a complete type, because the header only declares it and
// unique_ptr must be able to delete it.
HeadlessScreen::HeadlessScreen() = default;
HeadlessScreen::~HeadlessScreen() = default;

void HeadlessScreen::PointerDown(Vector2 p) { Input::PushPointerDown(p); }
void HeadlessScreen::PointerMove(Vector2 p) { Input::PushPointerMove(p); }
void HeadlessScreen::PointerUp(Vector2 p) { Input::PushPointerUp(p); }

bool HeadlessScreen::Screenshot(const std::string& path, std::string& error) {
    // The renderer is built at the first screenshot and kept, so the font search and its message
    // happen once.
    if (!renderer_) {
        std::string why;
        std::shared_ptr<SdlText> text;
        if (const auto font = FontFile::Find(why)) text = SdlText::Open(*font, why);
        if (!text) std::cerr << "screenshot: " << why << "; texts are left out\n";
        renderer_ = std::make_unique<ScreenRenderer>(std::move(text));
    }
    return Screenshot::Write(path, renderer_->Draw(), error);
}

} // namespace engine
