/*
 * Sends the driver's pointer through the window's event path and wraps each frame: events are
 * pumped before it, the picture and sound go out after it.
 */
#include "engine/app/WindowScreen.h"

#include "engine/platform/DesktopWindow.h"
#include "engine/platform/SdlSpeaker.h"
#include "engine/time/Time.h"

namespace engine {

void WindowScreen::PointerDown(Vector2 p) { window_.PostPointer(WindowEvents::Pointer::Down, p); }
void WindowScreen::PointerMove(Vector2 p) { window_.PostPointer(WindowEvents::Pointer::Move, p); }
void WindowScreen::PointerUp(Vector2 p) { window_.PostPointer(WindowEvents::Pointer::Up, p); }

void WindowScreen::BeforeFrame() { window_.Pump(); }

void WindowScreen::AfterFrame() {
    window_.Present();
    // Without a loudspeaker the pointer is null; otherwise each call plays one frame's length of
    // sound.
    if (speaker_) speaker_->Play(Time::frameLength());
}

bool WindowScreen::Screenshot(const std::string& path, std::string& error) { return window_.Screenshot(path, error); }

} // namespace engine
