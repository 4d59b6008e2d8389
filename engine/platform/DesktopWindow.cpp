/*
 * Ties an SDL window to the game's screen. Open acquires the video subsystem, text, window and
 * renderer in turn, and gives back what it holds when a step fails. After that, Pump passes the
 * queued events to events_, and Present has screen_ draw a frame that presenter_ puts in the
 * renderer. Input and picture both go through a letterbox computed from the window's current
 * output size, so pointer positions line up with what is shown.
 */
#include "engine/platform/DesktopWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/FontFile.h"
#include "engine/platform/SdlText.h"
#include "engine/render/Screenshot.h"

namespace engine {
namespace {

// SDL keeps only its latest message, so call this before any cleanup that could replace it, as
// Open does.
std::string SdlError(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

// The window's first size: the whole screen where the desktop has room for it, else as
// much of the desktop as kDesktopShare allows.
void FirstSize(int& w, int& h) {
    const int sw = Application::screenWidth(), sh = Application::screenHeight();
    SDL_Rect usable{0, 0, sw, sh};
    // Without desktop bounds the screen's own size stands in for them, which makes the scale 0.9.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, sw, sh};
    // One scale serves both sides, so the aspect holds. A 1080x1920 screen on a 1920x1080 desktop
    // gets min(1, 1.6, 0.50625), a window of 546x972.
    const float scale = std::min({1.f, DesktopWindow::kDesktopShare * static_cast<float>(usable.w) / static_cast<float>(sw),
                                  DesktopWindow::kDesktopShare * static_cast<float>(usable.h) / static_cast<float>(sh)});
    w = std::max(1, static_cast<int>(static_cast<float>(sw) * scale));
    h = std::max(1, static_cast<int>(static_cast<float>(sh) * scale));
}

} // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const std::string& title, bool scripted, std::string& error) {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as unset. This check and the font search come before
    // SDL starts, so their early returns have nothing to undo.
    if ((!x11 || !*x11) && (!wayland || !*wayland)) {
        error = "no window: neither DISPLAY nor WAYLAND_DISPLAY is set";
        return nullptr;
    }
    std::string fontError;
    const auto font = FontFile::Find(fontError);
    if (!font) {
        error = "no window: " + fontError;
        return nullptr;
    }
    // Ctrl-C stays the program's own (it quits the game as the phone would).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL reads this hint when a texture is created, so it has to be set before the presenter
    // makes its own.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = "no window: " + SdlError("the display does not open");
        return nullptr;
    }
    // From here on, each failure has to close the video subsystem again.
    std::shared_ptr<SdlText> text = SdlText::Open(*font, fontError);
    if (!text) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "no window: " + fontError;
        return nullptr;
    }
    int w = 0, h = 0;
    FirstSize(w, h);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_RESIZABLE);
    if (!window) {
        error = "no window: " + SdlError("the window does not open");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    // Software rendering is the last resort, when no default driver accepts the window.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        error = "no window: " + SdlError("nothing draws in the window");
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The constructor is private, so make_unique cannot reach it. The new object now owns the
    // window, the renderer and the video subsystem.
    return std::unique_ptr<DesktopWindow>(new DesktopWindow(window, renderer, std::move(text), scripted));
}

DesktopWindow::DesktopWindow(SDL_Window* window, SDL_Renderer* renderer, std::shared_ptr<TextRasterizer> text, bool scripted)
    : window_(window), renderer_(renderer), presenter_(std::make_unique<FramePresenter>(renderer)), events_(scripted), screen_(std::move(text)) {}

DesktopWindow::~DesktopWindow() {
    // Members are destroyed only after this body, by which time the renderer would be gone and its
    // texture with it; the presenter must release that texture first.
    presenter_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Letterbox DesktopWindow::box() const { return presenter_->box(Application::screenWidth(), Application::screenHeight()); }

void DesktopWindow::Pump() {
    // Taken once, so all events of this call map through the same box, even when a resize is among
    // them.
    const Letterbox b = box();
    SDL_Event e;
    while (SDL_PollEvent(&e)) events_.Handle(e, b);
    events_.BeginFrame();
}

void DesktopWindow::PostPointer(WindowEvents::Pointer kind, Vector2 screen) {
    SDL_Event e = WindowEvents::PointerEvent(kind, screen, SDL_GetWindowID(window_));
    // SDL copies the event into its queue, so the local one may go.
    SDL_PushEvent(&e);
}

void DesktopWindow::Present() {
    std::string error;
    if (presenter_->Draw(screen_.Draw(), error)) SDL_RenderPresent(renderer_);
}

bool DesktopWindow::Screenshot(const std::string& path, std::string& error) {
    // A width of 0 means nothing was drawn yet. Otherwise the last drawn frame is reused, without
    // drawing the world again.
    if (screen_.frame().width() == 0) screen_.Draw();
    if (!presenter_->Draw(screen_.frame(), error)) return false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    // Read before SDL_RenderPresent, after which the back buffer's content is no longer defined.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0) {
        error = SdlError("the window cannot be read");
        return false;
    }
    SDL_RenderPresent(renderer_);
    // The window's pixels are opaque.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    // These pointers lead into pixels, which must stay alive and unresized until Write returns.
    std::vector<const std::uint8_t*> rows(static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
        rows[static_cast<std::size_t>(y)] = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w) * 4;
    return Screenshot::Write(path, w, h, rows, error);
}

} // namespace engine
