#pragma once
#include <string>

#include "engine/math/Vector2.h"

namespace engine {

// What the frames of a run are shown on and where its pointer goes: headless, the
// pointer goes straight to the engine's input (HeadlessScreen); in a window, through the
// window's own events, and each frame is shown (WindowScreen).
class DriverScreen {
public:
    virtual ~DriverScreen() = default;

    // The primary pointer at a screen point (pixels from the bottom left), taken by the
    // next frame.
    virtual void PointerDown(Vector2 screen) = 0;
    virtual void PointerMove(Vector2 screen) = 0;
    virtual void PointerUp(Vector2 screen) = 0;
    // Around each frame: before it the screen's input is taken, after it the frame is shown.
    virtual void BeforeFrame() {}
    virtual void AfterFrame() {}
    // Writes what the screen shows to a PNG file; false with `error` saying why.
    virtual bool Screenshot(const std::string& path, std::string& error) = 0;
};

} // namespace engine
