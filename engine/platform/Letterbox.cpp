/*
 * Fits a screen into a window and converts points between the two, turning the y axis over on the
 * way.
 */
#include "engine/platform/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox Letterbox::Fit(int sw, int sh, int ww, int wh) {
    Letterbox b;
    b.screenWidth = sw;
    b.screenHeight = sh;
    // With an empty screen or window the size stays 0, so Contains is false everywhere, and scale
    // stays 1, so ToScreen can still divide.
    if (sw <= 0 || sh <= 0 || ww <= 0 || wh <= 0) return b;
    // The tighter side decides: 320x480 in 800x600 gives min(2.5, 1.25) = 1.25, so 400x600 at x
    // 200, y 0.
    b.scale = std::min(static_cast<float>(ww) / static_cast<float>(sw), static_cast<float>(wh) / static_cast<float>(sh));
    b.width = std::clamp(static_cast<int>(std::lround(static_cast<float>(sw) * b.scale)), 1, ww);
    b.height = std::clamp(static_cast<int>(std::lround(static_cast<float>(sh) * b.scale)), 1, wh);
    b.x = (ww - b.width) / 2;
    b.y = (wh - b.height) / 2;
    return b;
}

Vector2 Letterbox::ToScreen(int wx, int wy) const {
    const float fx = (static_cast<float>(wx - x) + 0.5f) / scale;
    const float fy = (static_cast<float>(wy - y) + 0.5f) / scale;
    return {fx, static_cast<float>(screenHeight) - fy};
}

void Letterbox::ToWindow(Vector2 p, int& wx, int& wy) const {
    wx = x + static_cast<int>(std::floor(p.x * scale));
    wy = y + static_cast<int>(std::floor((static_cast<float>(screenHeight) - p.y) * scale));
}

} // namespace engine
