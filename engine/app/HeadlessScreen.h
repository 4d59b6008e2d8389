#pragma once
#include <memory>

#include "engine/app/DriverScreen.h"

namespace engine {

class ScreenRenderer;

// No screen: the pointer goes straight to the engine's input, and a screenshot is the
// screen drawn off-screen as a window would draw it, at the screen's own size. Without the
// window's font its texts are left out (said once on the error stream).
class HeadlessScreen : public DriverScreen {
public:
    HeadlessScreen();
    ~HeadlessScreen() override;

    void PointerDown(Vector2 screen) override;
    void PointerMove(Vector2 screen) override;
    void PointerUp(Vector2 screen) override;
    bool Screenshot(const std::string& path, std::string& error) override;

private:
    std::unique_ptr<ScreenRenderer> renderer_;
};

} // namespace engine
