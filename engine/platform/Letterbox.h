#pragma once
#include "engine/math/Vector2.h"

namespace engine {

// Where the game's screen sits in a window of another shape: scaled to fit, its aspect
// kept, centred, with bars on the two sides (or above and below) that are left over.
// Window pixels count from the top left; screen points from the bottom left.
struct Letterbox {
    int x = 0, y = 0;           // the screen's top left corner in the window
    int width = 0, height = 0;  // its size in the window
    float scale = 1.f;          // window pixels per screen pixel
    int screenWidth = 0, screenHeight = 0;

    static Letterbox Fit(int screenWidth, int screenHeight, int windowWidth, int windowHeight);

    // The screen point under a window pixel's centre (outside the screen when in a bar).
    Vector2 ToScreen(int windowX, int windowY) const;
    // The window pixel showing a screen point.
    void ToWindow(Vector2 screen, int& windowX, int& windowY) const;
    bool Contains(int windowX, int windowY) const {
        return windowX >= x && windowY >= y && windowX < x + width && windowY < y + height;
    }
};

} // namespace engine
