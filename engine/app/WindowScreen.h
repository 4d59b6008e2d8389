#pragma once
#include <memory>

#include "engine/app/DriverScreen.h"

namespace engine {

class DesktopWindow;
class SdlSpeaker;

// A window on the desktop: the pointer goes through the window's own events, each frame
// is shown in it and its sound is played (when there is a loudspeaker).
class WindowScreen : public DriverScreen {
public:
    WindowScreen(DesktopWindow& window, SdlSpeaker* speaker) : window_(window), speaker_(speaker) {}

    void PointerDown(Vector2 screen) override;
    void PointerMove(Vector2 screen) override;
    void PointerUp(Vector2 screen) override;
    void BeforeFrame() override;
    void AfterFrame() override;
    bool Screenshot(const std::string& path, std::string& error) override;

private:
    DesktopWindow& window_;
    SdlSpeaker* speaker_;
};

} // namespace engine
