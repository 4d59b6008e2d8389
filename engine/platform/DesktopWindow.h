#pragma once
#include <memory>
#include <string>

#include "engine/platform/FramePresenter.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/WindowEvents.h"
#include "engine/render/ScreenRenderer.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

// The game's screen in a window on the desktop, through SDL2: the screen
// (Application's size, portrait 1080 x 1920) scaled to fit the window, which the player
// may resize, its aspect kept with black bars. Each Present draws the world as it stands
// (ScreenRenderer, texts in the font of FontFile) and shows it; Pump hands the desktop's
// input to the game (WindowEvents).
class DesktopWindow {
public:
    // Nullptr, with `error` saying why, when there is no display, no font or no window.
    // A scripted window takes only the script's pointer events.
    static std::unique_ptr<DesktopWindow> Open(const std::string& title, bool scripted, std::string& error);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Hands the game what the desktop sent since the last call; before each frame.
    void Pump();
    // Draws the screen as the world stands and shows it; after each frame.
    void Present();
    // Shows the screen again and writes the window's pixels, bars included, to a PNG file.
    bool Screenshot(const std::string& path, std::string& error);
    // Posts a script's pointer event at a screen point to the window's own event queue;
    // the next Pump takes it as it takes the mouse.
    void PostPointer(WindowEvents::Pointer kind, Vector2 screen);

    // Where the screen sits in the window now.
    Letterbox box() const;
    ScreenRenderer& screen() { return screen_; }

    // The share of the desktop a new window takes at most.
    static constexpr float kDesktopShare = 0.9f;

private:
    DesktopWindow(SDL_Window* window, SDL_Renderer* renderer, std::shared_ptr<TextRasterizer> text, bool scripted);
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::unique_ptr<FramePresenter> presenter_;  // its picture goes before the renderer
    WindowEvents events_;
    ScreenRenderer screen_;
};

} // namespace engine
