#pragma once
#include <cstdint>

#include "engine/math/Vector2.h"

union SDL_Event;

namespace engine {

struct Letterbox;

// The desktop window's input turned into the phone's, on the paths the driver's commands
// take: the left mouse button pressed, moved and released over the game's screen is the
// primary touch (Input's pointer), the wheel is a two-finger pinch (one notch: fingers 1
// and 2 go down 200 pixels apart around the pointer, spread or close by a fifth, and lift,
// over three frames), Escape and Backspace are the back key, letters, digits, Space,
// Return and the arrows are their keys. Focus lost and gained reach the game as the
// application's focus, minimising and restoring the window as its pause; closing the
// window asks the application to quit.
//
// A scripted run takes only the script's pointer events (PointerEvent): window events of
// their own that carry the script's screen point as it is, not rounded to a window pixel
// nor held to the screen, so that the script does what it does headless. The desktop's
// mouse, keys and focus do not change what the script does; closing the window still
// quits.
class WindowEvents {
public:
    enum class Pointer { Down, Move, Up };

    explicit WindowEvents(bool scripted = false) : scripted_(scripted) {}

    // One event from the window; `box` is where the screen sits in it.
    void Handle(const SDL_Event& event, const Letterbox& box);
    // Once a frame, before the frame runs: the pinch moves on.
    void BeginFrame();

    // The event a script's pointer command posts to the window with `windowId`.
    static SDL_Event PointerEvent(Pointer kind, Vector2 screen, std::uint32_t windowId);
    static constexpr float kPinchSpread = 100.f;
    static constexpr float kPinchStep = 1.2f;

private:
    void Mouse(const SDL_Event& e, const Letterbox& box);
    void Script(const SDL_Event& e);
    void Press(Vector2 screen);
    void Move(Vector2 screen);
    void Release(Vector2 screen);
    void Key(const SDL_Event& e);
    void Window(const SDL_Event& e);

    bool scripted_;
    bool pressed_ = false;
    bool focused_ = true;
    bool minimised_ = false;
    Vector2 pointer_{};
    int notches_ = 0;  // > 0: pinches outwards (closer in) waiting; < 0: inwards
    int pinchStage_ = 0;
    bool pinchOut_ = true;
    Vector2 pinchAt_{};
};

} // namespace engine
